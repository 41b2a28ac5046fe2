#include "metafile.h"

#include "Graphics.h"
#include "spielgraph.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Smallest block: command, two colours, divisor and the point count.
constexpr std::uint64_t BlockKopfBytes = 1 + 4 + 4 + 8 + 4;
constexpr std::uint64_t PunktBytes = 16;
// A point lies at most this many times the picture's size away from its
// corner; a divisor nearer to zero is no picture of ours.
constexpr double KleinsterTeiler = 1.0 / 64;

// The program names its files with backslashes; on this system the folder
// separator is the slash, and file names are UTF-8.
std::string SystemDateiname(const AnsiString& Dateiname) {
#ifdef _WIN32
  return Dateiname;
#else
  AnsiString name = Dateiname;
  std::replace(name.begin(), name.end(), '\\', '/');
  return AnsiToUtf8(name);
#endif
}

struct DateiSchliessen {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads the file front to back and knows how many bytes are left, so that
// no count can make us allocate more than the file holds.
class BildLeser {
 public:
  explicit BildLeser(const AnsiString& Dateiname) : name_(Dateiname) {
    const std::string pfad = SystemDateiname(Dateiname);
    file_.reset(std::fopen(pfad.c_str(), "rb"));
    if (!file_) {
      const int fehler = errno;
      if (fehler == ENOENT) throw EInOutError("Datei nicht gefunden: " + name_);
      throw EInOutError("Datei kann nicht geöffnet werden: " + name_ + " (" +
                        Utf8ToAnsi(std::strerror(fehler)) + ")");
    }
    struct stat info {};
    if (fstat(fileno(file_.get()), &info) != 0 || !S_ISREG(info.st_mode))
      throw EInOutError("Datei kann nicht gelesen werden: " + name_);
    rest_ = static_cast<std::uint64_t>(info.st_size);
  }

  std::uint64_t Rest() const { return rest_; }

  std::uint8_t Byte() {
    unsigned char b[1];
    Lesen(b, 1);
    return b[0];
  }

  std::uint32_t Wort32() {
    unsigned char b[4];
    Lesen(b, 4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  }

  std::int32_t Int32() { return static_cast<std::int32_t>(Wort32()); }

  double Float64() {
    unsigned char b[8];
    Lesen(b, 8);
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[i];
    return std::bit_cast<double>(bits);
  }

  [[noreturn]] void DateiendeErreicht() const { throw EInOutError("Lesen über Dateiende hinaus: " + name_); }

  // A count of items of the given size that the rest of the file cannot
  // hold: the file ends before the data it announces.
  void PasstInRest(std::int32_t anzahl, std::uint64_t bytesJe, const char* was) const {
    if (static_cast<std::uint64_t>(anzahl) * bytesJe > rest_)
      throw EInOutError("Lesen über Dateiende hinaus: " + name_ + " kündigt " + IntToStr(anzahl) + " " + was +
                        " an, enthält aber nur noch " + IntToStr(static_cast<long long>(rest_)) + " Bytes");
  }

 private:
  void Lesen(unsigned char* ziel, std::size_t n) {
    if (n > rest_) DateiendeErreicht();
    if (std::fread(ziel, 1, n, file_.get()) != n) {
      if (std::ferror(file_.get())) throw EInOutError("E/A-Fehler beim Lesen von " + name_);
      DateiendeErreicht();
    }
    rest_ -= n;
  }

  AnsiString name_;
  std::unique_ptr<std::FILE, DateiSchliessen> file_;
  std::uint64_t rest_ = 0;
};

// Floating point to pixels: truncation towards zero, as everywhere in the
// picture code. A damaged picture built in memory may still carry values no
// integer holds; they are held at a bound far outside any canvas.
int Abschneiden(double v) {
  constexpr double Grenze = 1 << 22;
  if (std::isnan(v)) return 0;
  if (v > Grenze) return static_cast<int>(Grenze);
  if (v < -Grenze) return -static_cast<int>(Grenze);
  return static_cast<int>(v);
}

}  // namespace

void TBMetaFile::LadeAusDatei(const AnsiString& Dateiname) {
  BildLeser datei(Dateiname);

  const std::int32_t code = datei.Int32();
  if (code != MetaDateiCode) throw EMetaFileError("Ungültiger Dateicode: " + IntToStr(code));

  // Once the count is read the file replaces the picture; on failure the
  // commands read completely remain. A file that ends inside the count has
  // replaced nothing yet.
  const std::int32_t anzahl = datei.Int32();
  Daten.clear();
  if (anzahl < 0)
    throw EMetaFileError("Ungültige Anzahl von Zeichenbefehlen in " + Dateiname + ": " + IntToStr(anzahl));
  datei.PasstInRest(anzahl, BlockKopfBytes, "Zeichenbefehle");
  Daten.reserve(static_cast<std::size_t>(anzahl));

  for (std::int32_t i = 0; i < anzahl; ++i) {
    const AnsiString wo = " in " + Dateiname + ", Zeichenbefehl " + IntToStr(i + 1);
    TMetaDat dat;
    dat.Befehl = datei.Byte();
    dat.Fuellfarbe = static_cast<TColor>(datei.Wort32());
    dat.Linienfarbe = static_cast<TColor>(datei.Wort32());
    dat.Linienteiler = datei.Float64();
    if (!std::isfinite(dat.Linienteiler) || dat.Linienteiler < 0)
      throw EMetaFileError("Ungültiger Linienteiler" + wo);

    const std::int32_t punkte = datei.Int32();
    if (punkte < 0) throw EMetaFileError("Ungültige Punktanzahl" + wo + ": " + IntToStr(punkte));
    datei.PasstInRest(punkte, PunktBytes, "Punkte");
    dat.Punkte.resize(static_cast<std::size_t>(punkte));
    for (TMetaDatPoint& p : dat.Punkte) {
      p.X = datei.Float64();
      p.Y = datei.Float64();
      // A divisor of zero would put the point at infinity, one near zero
      // far beyond any canvas.
      if (!std::isfinite(p.X) || !std::isfinite(p.Y) || std::abs(p.X) < KleinsterTeiler ||
          std::abs(p.Y) < KleinsterTeiler)
        throw EMetaFileError("Ungültige Koordinate" + wo);
    }
    if (dat.Befehl == mbEllipse && punkte < 2) throw EMetaFileError("Ellipse mit weniger als zwei Punkten" + wo);
    Daten.push_back(std::move(dat));
  }
}

void TBMetaFile::Zeichnen(TCanvas* Canvas, int X, int Y, int Breite, int Hoehe, std::int16_t Helligkeit) const {
  if (!Canvas) return;
  TPen* pen = Canvas->Pen();
  TBrush* brush = Canvas->Brush();
  const TColor altPenFarbe = pen->Color();
  const int altPenBreite = pen->Width();
  const TPenStyle altPenStil = pen->Style();
  const TColor altPinselFarbe = brush->Color();
  const TBrushStyle altPinselStil = brush->Style();

  const double flaeche = std::sqrt(static_cast<double>(Breite) * static_cast<double>(Hoehe));
  // Wider than this a line covers the whole rectangle anyway.
  const int breitesteLinie = std::min(1 << 16, 2 * (std::abs(Breite) + std::abs(Hoehe)) + 1);
  std::vector<TPoint> punkte;

  for (const TMetaDat& dat : Daten) {
    brush->SetColor(HelligkeitAnpassen(dat.Fuellfarbe, Helligkeit));
    brush->SetStyle(dat.Fuellfarbe == clNone ? bsClear : bsSolid);

    pen->SetColor(HelligkeitAnpassen(dat.Linienfarbe, Helligkeit));
    pen->SetStyle(dat.Linienfarbe == clNone || dat.Linienteiler == 0 ? psClear : psSolid);
    if (dat.Linienteiler != 0) pen->SetWidth(std::clamp(Abschneiden(flaeche / dat.Linienteiler), 0, breitesteLinie));

    punkte.clear();
    for (const TMetaDatPoint& p : dat.Punkte)
      punkte.push_back(Point(X + Abschneiden(Breite / p.X), Y + Abschneiden(Hoehe / p.Y)));

    switch (dat.Befehl) {
      case mbEllipse:
        if (punkte.size() >= 2) Canvas->Ellipse(punkte[0].x, punkte[0].y, punkte[1].x, punkte[1].y);
        break;
      case mbPolygon:
        Canvas->Polygon(punkte);
        break;
      case mbPolyline:
        Canvas->Polyline(punkte);
        break;
      default:
        break;
    }
  }

  pen->SetColor(altPenFarbe);
  pen->SetWidth(altPenBreite);
  pen->SetStyle(altPenStil);
  brush->SetColor(altPinselFarbe);
  brush->SetStyle(altPinselStil);
}
