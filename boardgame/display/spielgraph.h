#pragma once
// The board display: the five piece pictures and the board renderer, with
// the brightness colour routines they draw through.

#include "AnsiString.h"
#include "Colors.h"
#include "Helligkeit.h"
#include "SpielFeld.h"
#include "metafile.h"

#include <cstdint>
#include <memory>

class TCanvas;
class TPaintBox;

// The board's own colours, before the brightness change.
constexpr TColor BrettHintergrundFarbe = RGB(128, 64, 0);
constexpr TColor BrettFeldFarbe = RGB(133, 69, 5);
constexpr TColor BrettMarkierungsFarbe = RGB(0, 250, 0);
constexpr TColor BrettAuswahlFarbe = RGB(0, 0, 255);

// The five piece pictures, read from <Pfad>belagerer.bvf, getreuer.bvf,
// koenig.bvf, thronkoenig.bvf and thron.bvf. A file that cannot be read makes
// the constructor fail; the pictures read before are freed with it.
class TFigurenBilder {
 public:
  explicit TFigurenBilder(const AnsiString& Pfad);

  TBMetaFile Belagerer;
  TBMetaFile Getreuer;
  TBMetaFile Koenig;
  TBMetaFile ThronKoenig;
  TBMetaFile Thron;

  // Picture code 1 besieger, 2 defender, 3 king, 4 empty throne, 5 king on
  // the throne; any other code paints nothing. Helligkeit is the brightness
  // change (the setting minus 254).
  void Zeichnen(int Code, TCanvas* Canvas, int X, int Y, int Breite, int Hoehe, std::int16_t Helligkeit) const;
};

class TMorbaskSpielfeldRenderer {
 public:
  // Pfad is the program folder; the pictures come from its images folder.
  explicit TMorbaskSpielfeldRenderer(const AnsiString& Pfad);

  AnsiString Pfad;
  std::unique_ptr<TFigurenBilder> Bilder;

  // Paints Stellung onto Box (nothing when Box is null): margins, the
  // coordinates when Koordinaten is set, the fields, the marks of
  // Markierungen[x][y] when Markieren is set (null marks nothing), the pieces with the empty throne always on D4, the piece of the
  // selected field again at (ZiehX, ZiehY) unless ZiehX is -1, and the
  // brackets around the selected field unless AuswahlX is -1. RandX/RandY
  // place the board and may be negative to show a part of it; Helligkeit is
  // the brightness setting (254 is neutral).
  void Zeichnen(const TSpielFeldC& Stellung, TPaintBox* Box, int AuswahlX, int AuswahlY, int RandX, int RandY,
                int FeldGroesse, std::int16_t Helligkeit, bool Koordinaten, bool Markieren,
                const bool (*Markierungen)[7], int ZiehX, int ZiehY) const;

  // The same onto any canvas whose drawing area is BoxBreite x BoxHoehe.
  void Zeichnen(const TSpielFeldC& Stellung, TCanvas* Canvas, int BoxBreite, int BoxHoehe, int AuswahlX,
                int AuswahlY, int RandX, int RandY, int FeldGroesse, std::int16_t Helligkeit, bool Koordinaten,
                bool Markieren, const bool (*Markierungen)[7], int ZiehX, int ZiehY) const;
};
