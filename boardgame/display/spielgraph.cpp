/*
 * Loads the five piece pictures once and paints a 7 x 7 board with them, back to front: margins,
 * then field by field the fill, hatch and picture, then a dragged piece and the selection
 * brackets. The renderer owns the picture set, so a picture that fails to load makes its
 * construction fail too. The TPaintBox overload hands its canvas and size to the TCanvas overload,
 * which does the painting and leaves the canvas' pen and brush altered.
 */
#include "spielgraph.h"

#include "ExtCtrls.h"
#include "Graphics.h"
#include "SpielTexte.h"

#include <cmath>

TFigurenBilder::TFigurenBilder(const AnsiString& Pfad) {
  AnsiString ordner = Pfad;
  // The program folder may come with either separator; a backslash is added
  // only when it ends with neither.
  if (ordner.empty() || (ordner.back() != '\\' && ordner.back() != '/')) ordner += '\\';
  // The members are freed again when a later file fails: an exception out of
  // a constructor destroys what was built.
  Belagerer.LadeAusDatei(ordner + "belagerer.bvf");
  Getreuer.LadeAusDatei(ordner + "getreuer.bvf");
  Koenig.LadeAusDatei(ordner + "koenig.bvf");
  ThronKoenig.LadeAusDatei(ordner + "thronkoenig.bvf");
  Thron.LadeAusDatei(ordner + "thron.bvf");
}

void TFigurenBilder::Zeichnen(int Code, TCanvas* Canvas, int X, int Y, int Breite, int Hoehe,
                              std::int16_t Helligkeit) const {
  const TBMetaFile* bild = nullptr;
  switch (Code) {
    case fiBelagerer: bild = &Belagerer; break;
    case fiGetreuer: bild = &Getreuer; break;
    case fiKoenig: bild = &Koenig; break;
    case fiThron: bild = &Thron; break;
    case fiThronKoenig: bild = &ThronKoenig; break;
    // An empty field's code 0 ends here, so bild is set whenever it is dereferenced below.
    default: return;
  }
  bild->Zeichnen(Canvas, X, Y, Breite, Hoehe, Helligkeit);
}

// ---------------------------------------------------------------------------

TMorbaskSpielfeldRenderer::TMorbaskSpielfeldRenderer(const AnsiString& Pfad)
    : Pfad(Pfad), Bilder(std::make_unique<TFigurenBilder>(Pfad + "images\\")) {}

void TMorbaskSpielfeldRenderer::Zeichnen(const TSpielFeldC& Stellung, TPaintBox* Box, int AuswahlX, int AuswahlY,
                                         int RandX, int RandY, int FeldGroesse, std::int16_t Helligkeit,
                                         bool Koordinaten, bool Markieren, const bool (*Markierungen)[7], int ZiehX,
                                         int ZiehY) const {
  if (!Box) return;
  Zeichnen(Stellung, Box->Canvas(), Box->Width(), Box->Height(), AuswahlX, AuswahlY, RandX, RandY, FeldGroesse,
           Helligkeit, Koordinaten, Markieren, Markierungen, ZiehX, ZiehY);
}

void TMorbaskSpielfeldRenderer::Zeichnen(const TSpielFeldC& Stellung, TCanvas* Canvas, int BoxBreite,
                                         int BoxHoehe, int AuswahlX, int AuswahlY, int RandX, int RandY,
                                         int FeldGroesse, std::int16_t Helligkeit, bool Koordinaten,
                                         bool Markieren, const bool (*Markierungen)[7], int ZiehX,
                                         int ZiehY) const {
  if (!Canvas) return;
  const int d = FeldGroesse;
  // At 254 the change is 0 and the colours stay as defined; at 200 it is -54 and they darken.
  const auto h = static_cast<std::int16_t>(Helligkeit - 254);
  const TColor hintergrund = HelligkeitAnpassen(BrettHintergrundFarbe, h);
  const TColor feld = HelligkeitAnpassen(BrettFeldFarbe, h);
  const TColor markierung = HelligkeitAnpassen(BrettMarkierungsFarbe, h);

  TPen* pen = Canvas->Pen();
  TBrush* brush = Canvas->Brush();
  const auto pinsel = [brush](TColor farbe, TBrushStyle stil) {
    brush->SetColor(farbe);
    brush->SetStyle(stil);
  };

  // Margins around the fields, the coordinate strip included.
  pinsel(hintergrund, bsSolid);
  pen->SetStyle(psClear);
  // Brackets from an earlier painting leave the pen 3 wide; without this reset the field outlines
  // would be thick.
  pen->SetWidth(1);
  // The strips reach into the outer fields, so they must come before the fields. With RandX 2, d
  // 33 and a box 250 wide the right strip starts at 247, the last pixel column of the seventh
  // field (17 + 231 - 1).
  Canvas->Rectangle(0, 0, BoxBreite, RandY + 16);
  Canvas->Rectangle(0, 0, RandX + 16, BoxHoehe);
  Canvas->Rectangle(BoxBreite - RandX - 1, 0, BoxBreite + 1, BoxHoehe + 1);
  Canvas->Rectangle(0, BoxHoehe - RandY - 1, BoxBreite + 1, BoxHoehe + 1);

  pen->SetStyle(psSolid);
  // This pen outlines the fields; it survives the loop because TBMetaFile::Zeichnen restores pen
  // and brush after each picture.
  pen->SetColor(Canvas->Font()->Color());

  for (int i = 0; i < 7; ++i) {
    if (Koordinaten) {
      pinsel(hintergrund, bsSolid);
      Canvas->TextOut(RandX + d * i + d / 2 + 10, RandY + 2, AnsiString(1, SpaltenBuchstabe(i)));
    }
    for (int j = 0; j < 7; ++j) {
      // Columns are the outer loop, so the row numbers are written once, during the first column.
      if (i == 0 && Koordinaten) {
        pinsel(hintergrund, bsSolid);
        Canvas->TextOut(RandX + 2, d * j + d / 2 + RandY + 10, IntToStr(j + 1));
      }
      const int links = RandX + 15 + d * i, oben = RandY + 15 + d * j;
      pinsel(feld, bsSolid);
      Canvas->Rectangle(links, oben, links + d, oben + d);
      if (Markieren && Markierungen && Markierungen[i][j]) {
        pinsel(markierung, bsFDiagonal);
        Canvas->Rectangle(links, oben, links + d, oben + d);
        pinsel(markierung, bsSolid);
      }
      int code = Stellung.Feld[i][j];
      // On the throne field only the king's code matters; with anything else there, 0 included,
      // the empty throne is drawn.
      if (i == ThronX && j == ThronY) code = code == fiKoenig ? fiThronKoenig : fiThron;
      Bilder->Zeichnen(code, Canvas, links, oben, d, d, h);
    }
  }

  // The dragged piece under the pointer; it still shows on its field.
  if (ZiehX != -1 && AuswahlX >= 0 && AuswahlX < 7 && AuswahlY >= 0 && AuswahlY < 7)
    Bilder->Zeichnen(Stellung.Feld[AuswahlX][AuswahlY], Canvas, ZiehX, ZiehY, d, d, h);

  if (AuswahlX != -1) {
    // Offset from 200 instead of 254: at setting 254 the blue is lightened by 54 to (54, 54, 255).
    pen->SetColor(HelligkeitAnpassen(BrettAuswahlFarbe, static_cast<std::int16_t>(Helligkeit - 200)));
    pen->SetWidth(3);
    const int x0 = RandX + 15 + d * AuswahlX, y0 = RandY + 15 + d * AuswahlY;
    // For d 33, o is 2 and t is 11: the left arms run from x0 + 2 to x0 + 11, the right ones from
    // x0 + 22 to x0 + 31, leaving the middle open.
    const int o = d / 16, t = d / 3;
    const TPoint links[] = {{x0 + t, y0 + o}, {x0 + o, y0 + o}, {x0 + o, y0 + d - o}, {x0 + t, y0 + d - o}};
    const TPoint rechts[] = {
        {x0 + d - t, y0 + o}, {x0 + d - o, y0 + o}, {x0 + d - o, y0 + d - o}, {x0 + d - t, y0 + d - o}};
    Canvas->Polyline(links);
    Canvas->Polyline(rechts);
  }
}
