/*
 * Turns a font description into a Qt font plus the pixel metrics that text drawing needs. The face
 * name is first checked for a symbol face and otherwise mapped to an installed family; the height
 * then becomes a character size in pixels, and the Qt font built from both supplies ascent and
 * cell height. Results stay in a cache for the rest of the program, so a returned reference
 * remains valid.
 */
#include "FontEngine.h"

#include "QtConvert.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

struct Substitution {
  // Compared with an upper-cased name, so it must be written in capitals to match.
  const char* face;
  const char* family;
};

// Faces the programs name and the installed families that share their metrics.
constexpr Substitution kSubstitutions[] = {
    {"MS SANS SERIF", "Liberation Sans"},  {"MICROSOFT SANS SERIF", "Liberation Sans"},
    {"ARIAL", "Liberation Sans"},          {"HELVETICA", "Liberation Sans"},
    {"TAHOMA", "DejaVu Sans"},             {"VERDANA", "DejaVu Sans"},
    {"COURIER NEW", "Liberation Mono"},    {"COURIER", "Liberation Mono"},
    {"FIXEDSYS", "Liberation Mono"},       {"LUCIDA CONSOLE", "Liberation Mono"},
    {"TIMES NEW ROMAN", "Liberation Serif"}, {"MS SERIF", "Liberation Serif"},
};

SymbolFace SymbolOf(const AnsiString& face) {
  const AnsiString upper = UpperCase(face);
  if (upper == "MARLETT") return SymbolFace::Marlett;
  if (upper == "WINGDINGS") return SymbolFace::Wingdings;
  return SymbolFace::None;
}

// Character height for a cell height: the cell is ascent + descent.
int EmForCellHeight(const QString& family, int cell) {
  // Measures the family at 200 pixels, where rounding matters little, and scales down. If ascent
  // and descent add up to 224, a cell of 16 gives 16 * 200 / 224 = 14.3, so 14.
  QFont probe(family);
  probe.setPixelSize(200);
  QFontMetrics m(probe);
  const int total = m.ascent() + m.descent();
  if (total <= 0) return cell;
  return std::max(1, static_cast<int>(std::lround(cell * 200.0 / total)));
}

using Key = std::tuple<AnsiString, int, std::uint32_t>;

}  // namespace

QString SubstituteFontFamily(const AnsiString& faceName) {
  const AnsiString upper = UpperCase(faceName);
  // The table comes before the font database, so a listed face is replaced even where it is
  // installed itself.
  for (const Substitution& s : kSubstitutions)
    if (upper == s.face) return QString::fromLatin1(s.family);
  if (faceName.empty()) return QStringLiteral("Liberation Sans");
  const QString family = ToQString(faceName);
  if (QFontDatabase::hasFamily(family)) return family;
  return QStringLiteral("Liberation Sans");
}

const ResolvedFont& ResolveFont(const TFont& font) {
  static std::map<Key, std::unique_ptr<ResolvedFont>> cache;
  // The result depends on nothing but these three, so fonts that differ in colour share an entry.
  const Key key{font.Name(), font.Height(), font.Style().Bits()};
  auto it = cache.find(key);
  if (it != cache.end()) return *it->second;

  auto r = std::make_unique<ResolvedFont>();
  r->symbol = SymbolOf(font.Name());
  const QString family =
      r->symbol == SymbolFace::None ? SubstituteFontFamily(font.Name()) : QStringLiteral("Liberation Sans");
  // A negative height is already a character height. A positive one is a cell height and is
  // converted, except for symbol faces, which use the number as it stands.
  int em = font.Height() < 0 ? -font.Height() : font.Height();
  if (font.Height() > 0 && r->symbol == SymbolFace::None) em = EmForCellHeight(family, font.Height());
  if (em == 0) em = 13;  // height 0 asks for the default size
  r->em = em;

  QFont q(family);
  q.setPixelSize(em);
  q.setBold(font.Style().Contains(fsBold));
  q.setItalic(font.Style().Contains(fsItalic));
  q.setUnderline(font.Style().Contains(fsUnderline));
  q.setStrikeOut(font.Style().Contains(fsStrikeOut));
  q.setKerning(false);
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  r->font = q;
  r->metrics = QFontMetrics(q);

  switch (r->symbol) {
    case SymbolFace::Marlett:
      r->ascent = em;
      r->height = em;
      break;
    case SymbolFace::Wingdings:
      r->ascent = static_cast<int>(std::lround(em * 0.9));
      r->height = r->ascent + static_cast<int>(std::lround(em * 0.2));
      break;
    case SymbolFace::None:
    {
      // Whole pixels above and below the baseline, each rounded up as the
      // old text metrics did (8 point sans serif: 11 + 2 = 13 pixel lines).
      const QFontMetricsF exact(q);
      // The 0.01 keeps a tiny excess from costing a pixel: 11.004 stays 11, while 10.6 becomes 11.
      r->ascent = static_cast<int>(std::ceil(exact.ascent() - 0.01));
      r->height = r->ascent + static_cast<int>(std::ceil(exact.descent() - 0.01));
    }
      break;
  }
  // Refers to the heap object, which stays in place when its pointer moves into the cache.
  const ResolvedFont& result = *r;
  cache.emplace(key, std::move(r));
  return result;
}

int SymbolAdvance(const ResolvedFont& f, unsigned char) {
  if (f.symbol == SymbolFace::Marlett) return f.em;
  return static_cast<int>(std::lround(f.em * 0.75));
}
