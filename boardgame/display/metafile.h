#pragma once
// Vector pictures of our own format: a code word, a count and one block per
// drawing command (ellipse, filled polygon, open polyline). Coordinates are
// divisors of the target rectangle's size, so one picture paints at any size.
//
// File layout, little-endian, no gaps:
//   int32 code (always 7), int32 N, then N blocks of
//   uint8 command, uint32 fill colour, uint32 line colour, float64 line width
//   divisor, int32 M, M x (float64 x divisor, float64 y divisor).
// A point (px, py) is the pixel (X + Breite / px, Y + Hoehe / py); the colour
// clNone means "no fill" or "no line", a line divisor 0 means "no line".

#include "AnsiString.h"
#include "Colors.h"
#include "SysUtils.h"

#include <cstdint>
#include <vector>

class TCanvas;

// A picture file that is not ours or is damaged inside.
class EMetaFileError : public Exception {
 public:
  using Exception::Exception;
};

// Drawing commands.
enum : std::uint8_t {
  mbEllipse = 0,
  mbPolygon = 1,
  mbPolyline = 2,
};

// The code word every picture file starts with.
constexpr std::int32_t MetaDateiCode = 7;

struct TMetaDatPoint {
  double X = 0;
  double Y = 0;
};
using TMetaDatPoints = std::vector<TMetaDatPoint>;

struct TMetaDat {
  std::uint8_t Befehl = 0;
  TColor Fuellfarbe = 0;
  TColor Linienfarbe = 0;
  double Linienteiler = 0;
  TMetaDatPoints Punkte;
};
using TMetaDaten = std::vector<TMetaDat>;

class TBMetaFile {
 public:
  TMetaDaten Daten;

  TBMetaFile() = default;

  // Reads a picture file, replacing Daten.
  //  - A code other than 7 raises EMetaFileError "Ungültiger Dateicode: <code>"
  //    and leaves Daten as it was.
  //  - A missing file, or one that ends before the data it announces, raises
  //    EInOutError; Daten then holds the commands read completely so far
  //    (or, when the file ends before its count, the picture it had).
  //    A count that cannot fit into the rest of the file is refused before
  //    anything is allocated for it.
  //  - Negative counts, coordinates that are not finite or lie nearer to 0
  //    than 1/64 (more than 64 times the picture's size away), a negative or
  //    non-finite line divisor and an ellipse with fewer than two points
  //    raise EMetaFileError naming the file.
  // A backslash in the name is the folder separator on every system.
  void LadeAusDatei(const AnsiString& Dateiname);

  // Paints the picture into the rectangle (X, Y, Breite, Hoehe). Every
  // colour passes HelligkeitAnpassen with Helligkeit. The canvas' pen and
  // brush are as before afterwards.
  void Zeichnen(TCanvas* Canvas, int X, int Y, int Breite, int Hoehe, std::int16_t Helligkeit) const;
};
