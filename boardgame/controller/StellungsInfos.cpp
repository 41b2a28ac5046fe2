/*
 * Computes the figures of the information panel from the current position and the history, and
 * writes them straight onto the panel's canvas. A move and a paint event both come through
 * StellungsInfosZeigen, so the two draw the same picture.
 */
#include "StellungsInfos.h"

#include "ExtCtrls.h"
#include "Graphics.h"
#include "ZentralSpielVerwaltungMorbask.h"

namespace {

void Zeile(TCanvas* c, int breite, int x, int y, const AnsiString& text) {
  c->TextOut(x, y, text);
  const int ende = x + c->TextWidth(text);
  // With breite 128, text ending at 62 clears 62 to 128; text reaching the edge leaves nothing to
  // fill.
  if (ende < breite) c->FillRect(Rect(ende, y, breite, y + c->TextHeight(text)));
}

}  // namespace

void StellungsInfosSchreiben(TCanvas* Canvas, int Breite, const TStellungsInfoWerte& Werte) {
  Canvas->Brush()->SetStyle(bsSolid);
  Zeile(Canvas, Breite, 2, 30, "Stellungswert: " + IntToStr(Werte.Wert));
  Zeile(Canvas, Breite, 2, 43, "Erreichbare Felder:");
  Zeile(Canvas, Breite, 10, 56, "Für Schwarz: " + IntToStr(Werte.SchwarzFelder));
  Zeile(Canvas, Breite, 10, 69, "Für Weiß: " + IntToStr(Werte.WeissFelder));
  Zeile(Canvas, Breite, 2, 82, "Diese Stellung ist bisher");
  Zeile(Canvas, Breite, 2, 95, IntToStr(Werte.Wiederholungen) + "mal aufgetreten");
}

void TZentralSpielVerwaltungMorbask::StellungsInfosZeigen(int& Wert, int& WeissFiguren, int& SchwarzFiguren,
                                                         int& Wiederholungen) {
  TStellungsInfoWerte w;
  Stellung.FelderAnalysieren(WeissFiguren, SchwarzFiguren, w.WeissFelder, w.SchwarzFelder, false);
  w.Wert = Stellung.Bewerten();
  // The count skips the last entry of Verlauf, so ZugSpielen must append the new position before
  // calling this.
  w.Wiederholungen = FruehereVorkommen();
  Wert = w.Wert;
  Wiederholungen = w.Wiederholungen;
  // Outside the paint cycle the canvas gets what the cycle gives it: the
  // box's font and colour.
  TCanvas* c = Infos->Canvas();
  c->Font()->Assign(*Infos->Font());
  c->Brush()->SetColor(Infos->Color());
  StellungsInfosSchreiben(c, Infos->Width(), w);
}

void TZentralSpielVerwaltungMorbask::StellungsInfosPaint(TObject*) {
  // A repaint calculates afresh from Stellung; the four results matter to ZugSpielen and are
  // dropped here.
  int wert, weiss, schwarz, wiederholungen;
  StellungsInfosZeigen(wert, weiss, schwarz, wiederholungen);
}
