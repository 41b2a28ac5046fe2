// The picture file reader on any bytes. The input is the whole file. The
// reader must do what a plain front-to-back reading of the same bytes says:
// load the picture, or raise EMetaFileError for a fault inside the file or
// EInOutError for a file that ends too early, leaving the picture as
// documented; it frees what it allocated (the leak check runs after every
// input). A loaded picture then paints, and leaves the canvas' pen and brush
// as they were.

#include "Graphics.h"
#include "Pruefen.h"
#include "metafile.h"

#include <QImage>

#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

using fuzz::Pruefen;

namespace {

// --- The plain reading --------------------------------------------------------

enum class TAusgang { Geladen, MetaFileError, InOutError };

struct TErwartung {
  TAusgang Ausgang = TAusgang::Geladen;
  std::optional<TMetaDaten> Daten;  // empty: the picture stays as it was
};

class TBytes {
 public:
  TBytes(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
  std::size_t Rest() const { return n_ - pos_; }
  bool Hat(std::size_t n) const { return Rest() >= n; }
  std::uint64_t Zahl(std::size_t bytes) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < bytes; ++i) v |= std::uint64_t{d_[pos_ + i]} << (8 * i);
    pos_ += bytes;
    return v;
  }
  std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Zahl(4))); }
  double Float64() { return std::bit_cast<double>(Zahl(8)); }

 private:
  const std::uint8_t* d_;
  std::size_t n_;
  std::size_t pos_ = 0;
};

bool GuterTeiler(double v) { return std::isfinite(v) && std::abs(v) >= 1.0 / 64; }

TErwartung Erwartung(const std::uint8_t* Daten, std::size_t Groesse) {
  TBytes b(Daten, Groesse);
  TErwartung e;
  if (!b.Hat(4)) return {TAusgang::InOutError, {}};
  if (b.Int32() != MetaDateiCode) return {TAusgang::MetaFileError, {}};
  if (!b.Hat(4)) return {TAusgang::InOutError, {}};
  const std::int32_t anzahl = b.Int32();
  e.Daten.emplace();  // from here on the file replaces the picture
  const auto fehler = [&](TAusgang a) {
    e.Ausgang = a;
    return e;
  };
  if (anzahl < 0) return fehler(TAusgang::MetaFileError);
  if (static_cast<std::uint64_t>(anzahl) * 21 > b.Rest()) return fehler(TAusgang::InOutError);
  for (std::int32_t i = 0; i < anzahl; ++i) {
    TMetaDat d;
    if (!b.Hat(17)) return fehler(TAusgang::InOutError);
    d.Befehl = static_cast<std::uint8_t>(b.Zahl(1));
    d.Fuellfarbe = static_cast<TColor>(b.Zahl(4));
    d.Linienfarbe = static_cast<TColor>(b.Zahl(4));
    d.Linienteiler = b.Float64();
    if (!std::isfinite(d.Linienteiler) || d.Linienteiler < 0) return fehler(TAusgang::MetaFileError);
    if (!b.Hat(4)) return fehler(TAusgang::InOutError);
    const std::int32_t punkte = b.Int32();
    if (punkte < 0) return fehler(TAusgang::MetaFileError);
    if (static_cast<std::uint64_t>(punkte) * 16 > b.Rest()) return fehler(TAusgang::InOutError);
    for (std::int32_t k = 0; k < punkte; ++k) {
      TMetaDatPoint p;
      p.X = b.Float64();
      p.Y = b.Float64();
      if (!GuterTeiler(p.X) || !GuterTeiler(p.Y)) return fehler(TAusgang::MetaFileError);
      d.Punkte.push_back(p);
    }
    if (d.Befehl == mbEllipse && punkte < 2) return fehler(TAusgang::MetaFileError);
    e.Daten->push_back(std::move(d));
  }
  return e;
}

bool Gleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool Gleich(const TMetaDaten& a, const TMetaDaten& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const TMetaDat &x = a[i], &y = b[i];
    if (x.Befehl != y.Befehl || x.Fuellfarbe != y.Fuellfarbe || x.Linienfarbe != y.Linienfarbe ||
        !Gleich(x.Linienteiler, y.Linienteiler) || x.Punkte.size() != y.Punkte.size())
      return false;
    for (std::size_t k = 0; k < x.Punkte.size(); ++k)
      if (!Gleich(x.Punkte[k].X, y.Punkte[k].X) || !Gleich(x.Punkte[k].Y, y.Punkte[k].Y)) return false;
  }
  return true;
}

// The picture a reading starts from, so that "left as it was" shows.
TMetaDaten Vorher() {
  TMetaDat d;
  d.Befehl = 42;
  d.Fuellfarbe = 0x123456;
  d.Punkte = {{3, 5}};
  return {d};
}

// --- The file ----------------------------------------------------------------

// The input goes into a file in memory that the reader opens by its name.
class TSpeicherDatei {
 public:
  TSpeicherDatei() : fd_(memfd_create("bvf", 0)) {
    Pruefen(fd_ >= 0, "memfd_create schlug fehl");
    name_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  const std::string& Schreiben(const std::uint8_t* Daten, std::size_t Groesse) {
    Pruefen(ftruncate(fd_, 0) == 0, "ftruncate schlug fehl");
    std::size_t geschrieben = 0;
    while (geschrieben < Groesse) {
      const ssize_t n = pwrite(fd_, Daten + geschrieben, Groesse - geschrieben, static_cast<off_t>(geschrieben));
      Pruefen(n > 0, "pwrite schlug fehl");
      geschrieben += static_cast<std::size_t>(n);
    }
    return name_;
  }

 private:
  int fd_;
  std::string name_;
};

// --- Painting ----------------------------------------------------------------

void MalenPruefen(const TBMetaFile& Bild) {
  QImage image(48, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCanvas canvas;
  canvas.Attach(&image);
  canvas.Pen()->SetColor(clRed);
  canvas.Pen()->SetWidth(3);
  canvas.Brush()->SetColor(clBlue);
  canvas.Brush()->SetStyle(bsClear);
  const TPenStyle penStil = canvas.Pen()->Style();
  // Inside the image, and far larger than it with the brightness at its ends.
  Bild.Zeichnen(&canvas, 2, 3, 40, 44, 0);
  Bild.Zeichnen(&canvas, -30, -20, 400, 120, -254);
  Bild.Zeichnen(&canvas, 10, 10, 5, 3, 255);
  Pruefen(canvas.Pen()->Color() == clRed && canvas.Pen()->Width() == 3 && canvas.Pen()->Style() == penStil &&
              canvas.Brush()->Color() == clBlue && canvas.Brush()->Style() == bsClear,
          "Zeichnen laesst Stift oder Pinsel veraendert zurueck");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  static TSpeicherDatei datei;
  const std::string& name = datei.Schreiben(Daten, Groesse);
  const TErwartung erwartet = Erwartung(Daten, Groesse);

  TBMetaFile bild;
  bild.Daten = Vorher();
  TAusgang ausgang = TAusgang::Geladen;
  try {
    bild.LadeAusDatei(name);
  } catch (const EMetaFileError& e) {
    Pruefen(!e.Message().empty(), "EMetaFileError ohne Meldung");
    ausgang = TAusgang::MetaFileError;
  } catch (const EInOutError& e) {
    Pruefen(!e.Message().empty(), "EInOutError ohne Meldung");
    ausgang = TAusgang::InOutError;
  }
  Pruefen(ausgang == erwartet.Ausgang, "anderer Ausgang als beim schlichten Lesen");
  Pruefen(Gleich(bild.Daten, erwartet.Daten ? *erwartet.Daten : Vorher()),
          "andere Zeichenbefehle als beim schlichten Lesen");
  if (ausgang == TAusgang::Geladen) MalenPruefen(bild);
  return 0;
}
