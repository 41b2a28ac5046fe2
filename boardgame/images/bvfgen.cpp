// Writes a piece picture file (.bvf) from its readable description.
//
//   bvfgen <description> <picture.bvf>
//
// A description has one drawing command per line. A line starting with "#"
// is a comment, and so is the rest of a line from "# " on.
//
//   ellipse  fill <colour> line <colour> width <w>  x1,y1 x2,y2
//   polygon  fill <colour> line <colour> width <w>  x,y x,y x,y ...
//   polyline line <colour> width <w>                x,y x,y ...
//   include  <file> scale <s> move <dx>,<dy>
//
// Coordinates are percent of the target square: 0,0 is its top-left corner,
// 100,100 its bottom-right corner; both must be above 0, because the file
// stores each one as the divisor 100 / value, and at most 6400. Colours are #RRGGBB or "none";
// fill and line default to none. The width is the line width in percent of
// the square's side (0, the default, draws no line). "include" draws another
// description scaled by s about the top-left corner, then moved by dx,dy;
// its line widths scale with it. Relative file names are relative to the
// including description.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t Dateicode = 7;
constexpr std::uint32_t KeineFarbe = 0x1FFFFFFF;

struct Befehl {
  std::uint8_t art = 0;
  std::uint32_t fuellung = KeineFarbe;
  std::uint32_t linie = KeineFarbe;
  double breite = 0;  // percent of the side
  std::vector<std::pair<double, double>> punkte;
};

struct Lage {
  double faktor = 1, dx = 0, dy = 0;
};

[[noreturn]] void Fehler(const std::string& wo, const std::string& was) {
  throw std::runtime_error(wo + ": " + was);
}

std::uint32_t Farbe(const std::string& text, const std::string& wo) {
  if (text == "none") return KeineFarbe;
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    Fehler(wo, "colour must be #RRGGBB or none, not '" + text + "'");
  const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
  const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r | (g << 8) | (b << 16);  // the colour word keeps red in the lowest byte
}

double Zahl(const std::string& text, const std::string& wo) {
  std::size_t ende = 0;
  double v = 0;
  try {
    v = std::stod(text, &ende);
  } catch (const std::exception&) {
    Fehler(wo, "not a number: '" + text + "'");
  }
  if (ende != text.size()) Fehler(wo, "not a number: '" + text + "'");
  return v;
}

void Lesen(const std::filesystem::path& datei, const Lage& lage, std::vector<Befehl>& befehle, int tiefe) {
  if (tiefe > 8) Fehler(datei.string(), "includes nested too deeply");
  std::ifstream in(datei);
  if (!in) Fehler(datei.string(), "cannot be read");
  std::string zeile;
  int nummer = 0;
  while (std::getline(in, zeile)) {
    ++nummer;
    const std::string wo = datei.string() + ":" + std::to_string(nummer);
    // A comment is a line starting with "#", or the rest of a line from a
    // "#" followed by a blank; "#" directly followed by hex digits is a colour.
    if (const auto erstes = zeile.find_first_not_of(" \t"); erstes != std::string::npos && zeile[erstes] == '#')
      zeile.clear();
    for (std::size_t k = zeile.find('#'); k != std::string::npos; k = zeile.find('#', k + 1)) {
      if (k + 1 == zeile.size() || zeile[k + 1] == ' ' || zeile[k + 1] == '\t') {
        zeile.erase(k);
        break;
      }
    }
    std::istringstream woerter(zeile);
    std::string wort;
    if (!(woerter >> wort)) continue;

    if (wort == "include") {
      std::string name, w;
      Lage innen;
      if (!(woerter >> name)) Fehler(wo, "include needs a file");
      while (woerter >> w) {
        std::string wert;
        if (!(woerter >> wert)) Fehler(wo, "'" + w + "' needs a value");
        if (w == "scale") {
          innen.faktor = Zahl(wert, wo);
        } else if (w == "move") {
          const auto komma = wert.find(',');
          if (komma == std::string::npos) Fehler(wo, "move needs dx,dy");
          innen.dx = Zahl(wert.substr(0, komma), wo);
          innen.dy = Zahl(wert.substr(komma + 1), wo);
        } else {
          Fehler(wo, "unknown word '" + w + "'");
        }
      }
      if (!(innen.faktor > 0)) Fehler(wo, "scale must be above 0");
      // The inner placement happens first, then ours.
      Lage gesamt{lage.faktor * innen.faktor, lage.faktor * innen.dx + lage.dx, lage.faktor * innen.dy + lage.dy};
      Lesen(datei.parent_path() / name, gesamt, befehle, tiefe + 1);
      continue;
    }

    Befehl b;
    if (wort == "ellipse") b.art = 0;
    else if (wort == "polygon") b.art = 1;
    else if (wort == "polyline") b.art = 2;
    else Fehler(wo, "unknown command '" + wort + "'");

    while (woerter >> wort) {
      if (wort == "fill" || wort == "line" || wort == "width") {
        std::string wert;
        if (!(woerter >> wert)) Fehler(wo, "'" + wort + "' needs a value");
        if (wort == "fill") b.fuellung = Farbe(wert, wo);
        if (wort == "line") b.linie = Farbe(wert, wo);
        if (wort == "width") {
          b.breite = Zahl(wert, wo) * lage.faktor;
          if (b.breite < 0) Fehler(wo, "width must not be negative");
        }
        continue;
      }
      const auto komma = wort.find(',');
      if (komma == std::string::npos) Fehler(wo, "expected a point x,y, not '" + wort + "'");
      const double x = Zahl(wort.substr(0, komma), wo) * lage.faktor + lage.dx;
      const double y = Zahl(wort.substr(komma + 1), wo) * lage.faktor + lage.dy;
      if (!(x > 0) || !(y > 0)) Fehler(wo, "point " + wort + " lies on or beyond the top or left edge");
      // The reader refuses divisors below 1/64.
      if (x > 6400 || y > 6400) Fehler(wo, "point " + wort + " lies too far outside the square");
      b.punkte.emplace_back(x, y);
    }
    if (b.art == 0 && b.punkte.size() != 2) Fehler(wo, "an ellipse needs exactly two points");
    if (b.art == 1 && b.punkte.size() < 3) Fehler(wo, "a polygon needs at least three points");
    if (b.art == 2 && b.punkte.size() < 2) Fehler(wo, "a polyline needs at least two points");
    if (b.art == 2 && b.fuellung != KeineFarbe) Fehler(wo, "a polyline has no fill");
    befehle.push_back(std::move(b));
  }
}

void Int32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void Float64(std::string& out, double v) {
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// The divisor that maps a percent value onto the square. A hair smaller
// than 100 / v, so that the reader's truncation lands on the pixel meant
// and not one below it.
double Teiler(double prozent) { return 100.0 / prozent * (1.0 - 1e-12); }

std::string Datei(const std::vector<Befehl>& befehle) {
  std::string out;
  Int32(out, Dateicode);
  Int32(out, static_cast<std::int32_t>(befehle.size()));
  for (const Befehl& b : befehle) {
    out += static_cast<char>(b.art);
    Int32(out, static_cast<std::int32_t>(b.fuellung));
    Int32(out, static_cast<std::int32_t>(b.linie));
    Float64(out, b.breite > 0 ? 100.0 / b.breite : 0.0);
    Int32(out, static_cast<std::int32_t>(b.punkte.size()));
    for (const auto& [x, y] : b.punkte) {
      Float64(out, Teiler(x));
      Float64(out, Teiler(y));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bvfgen <description> <picture.bvf>\n";
    return 2;
  }
  try {
    std::vector<Befehl> befehle;
    Lesen(argv[1], Lage{}, befehle, 0);
    const std::string daten = Datei(befehle);
    const std::string temp = std::string(argv[2]) + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out.write(daten.data(), static_cast<std::streamsize>(daten.size()));
      if (!out.flush()) throw std::runtime_error(temp + ": cannot be written");
    }
    std::filesystem::rename(temp, argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "bvfgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
