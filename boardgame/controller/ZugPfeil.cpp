/*
 * Turns a click on a listed move into an arrow on the board, reading both field names out of the
 * line's text and converting them to pixel centres.
 */
#include "ZugPfeil.h"

#include "ExtCtrls.h"
#include "Graphics.h"
#include "Helligkeit.h"
#include "SpielTexte.h"
#include "ZentralSpielVerwaltungMorbask.h"

void ZugPfeilZeichnen(TCanvas* Canvas, TPoint Start, TPoint Ziel, int Spitze, TColor Farbe) {
  TCanvas* c = Canvas;
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(Farbe);
  c->Pen()->SetWidth(2);
  c->MoveTo(Start.x, Start.y);
  c->LineTo(Ziel.x, Ziel.y);
  const int b = Spitze;
  // The two strokes lie on the side the arrow comes from.
  int ax, ay, bx, by;
  // Any horizontal difference decides before the vertical one. From (57, 42) to (167, 42) with
  // Spitze 13 the strokes end at (154, 29) and (154, 55).
  if (Ziel.x > Start.x) {
    ax = -b, ay = -b, bx = -b, by = b;
  } else if (Ziel.x < Start.x) {
    ax = b, ay = -b, bx = b, by = b;
  } else if (Ziel.y > Start.y) {
    ax = -b, ay = -b, bx = b, by = -b;
  } else {
    ax = -b, ay = b, bx = b, by = b;
  }
  c->MoveTo(Ziel.x, Ziel.y);
  c->LineTo(Ziel.x + ax, Ziel.y + ay);
  c->MoveTo(Ziel.x, Ziel.y);
  c->LineTo(Ziel.x + bx, Ziel.y + by);
}

void TZentralSpielVerwaltungMorbask::MoeglicheZuegeClick(TObject* Sender) {
  // Repainting first removes the arrow of an earlier click, even when the checks below return
  // without drawing a new one.
  SpielfeldPaint(Spielbox);
  FeldGeometrie(Spielbox);
  const TBrettGeometrie g = Geometrie();
  auto* liste = dynamic_cast<TListBox*>(Sender);
  if (liste == nullptr) liste = ZugListe;
  const int k = liste->ItemIndex();
  if (k < 0 || k >= liste->Count() || !g.Nutzbar()) return;
  const AnsiString& zeile = liste->Items()->Strings(k);
  // Characters 1-2 and 5-6 name the fields; "Abgebrochen" names none.
  int sx = -1, sy = -1, tx = -1, ty = -1;
  FeldAusName(zeile.substr(0, 2), sx, sy);
  // In "A2->B2" the target starts at index 4; a shorter line keeps tx and ty at -1 and is turned
  // away by the board test.
  if (zeile.size() >= 6) FeldAusName(zeile.substr(4, 2), tx, ty);
  if (!TBrettGeometrie::AufDemBrett(sx, sy) || !TBrettGeometrie::AufDemBrett(tx, ty)) return;
  ZugPfeilZeichnen(Spielbox->Canvas(), g.Mitte(sx, sy), g.Mitte(tx, ty), FeldGroesse / 4,
                   HelligkeitAnpassen(RGB(221, 221, 0), static_cast<std::int16_t>(Config.Helligkeit - 255)));
}
