/*
 * Cuts a line into runs of one character class and hands them out as pieces with a font, and finds
 * the comment state that lines above the view leave behind. One pass serves both purposes: a
 * finished delimiter run first switches the states, then the run is drawn with them. The block
 * state and the selected state travel in the caller's TZeilenLauf, so lines must be passed from
 * top to bottom with the same object. String and line-comment states start afresh on each line.
 */
#include "ZeilenZerleger.h"

#include <array>

namespace {

// An empty delimiter means there is none; without the first test, find would report an empty
// string in every token.
bool Enthaelt(std::string_view token, const AnsiString& teil) {
  return !teil.empty() && token.find(teil) != std::string_view::npos;
}

int HexWert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TByteSet SymbolZeichen(const TByteSet& separatoren, char stringZeichen,
                       std::initializer_list<std::string_view> begrenzer) {
  // A separator taken out here is classed as Begrenzer by TTokenRegeln::Klasse, even where it
  // stands alone.
  TByteSet s = separatoren;
  s >> static_cast<unsigned char>(stringZeichen);
  for (std::string_view b : begrenzer)
    for (char c : b) s >> static_cast<unsigned char>(c);
  return s;
}

bool IstGanzzahl(std::string_view p) {
  std::uint64_t wert = 0;
  if (p.starts_with('$') || p.starts_with("0x") || p.starts_with("0X")) {
    p.remove_prefix(p.front() == '$' ? 1 : 2);
    // Sixteen hex digits fill 64 bits, so wert cannot overflow. Leading zeros count towards the
    // limit.
    if (p.empty() || p.size() > 16) return false;
    for (char c : p) {
      const int h = HexWert(c);
      if (h < 0) return false;
      wert = wert * 16 + static_cast<std::uint64_t>(h);
    }
  } else {
    if (p.empty()) return false;
    for (char c : p) {
      if (c < '0' || c > '9') return false;
      const auto d = static_cast<std::uint64_t>(c - '0');
      // Tested before multiplying, so wert never passes INT64_MAX: after 922337203685477580 a 7 is
      // accepted and an 8 refused.
      if (wert > (static_cast<std::uint64_t>(INT64_MAX) - d) / 10) return false;
      wert = wert * 10 + d;
    }
  }
  // Only the hexadecimal form can be negative here, as in $FFFFFFFF80000000.
  return static_cast<std::int64_t>(wert) != -2147483648LL;
}

TBlockWirkung VerborgeneZeile(std::string_view zeile, const TTokenRegeln& r) {
  // Matched backwards, each delimiter with its own counter; the end mark
  // (character 0) is part of the scanned line.
  const std::array<const AnsiString*, 4> begrenzer{&r.GCom2Begin, &r.GCom2End, &r.GCom1Begin, &r.GCom1End};
  std::array<std::size_t, 4> zaehler{};
  // Each counter holds how many characters of its delimiter are still to be matched, so b[zaehler
  // - 1] is the next one expected.
  for (std::size_t k = 0; k < 4; ++k) zaehler[k] = begrenzer[k]->size();
  for (std::size_t i = zeile.size() + 1; i-- > 0;) {
    const char ch = i == zeile.size() ? '\0' : zeile[i];
    for (std::size_t k = 0; k < 4; ++k) {
      const AnsiString& b = *begrenzer[k];
      if (b.empty()) continue;
      if (ch == b[zaehler[k] - 1]) {
        if (--zaehler[k] == 0) return k % 2 == 0 ? TBlockWirkung::Oeffnet : TBlockWirkung::Schliesst;
      } else {
        zaehler[k] = b.size();
      }
    }
  }
  return TBlockWirkung::Keine;
}

void ZeileZerlegen(std::string_view zeile, const TTokenRegeln& r, TZeilenLauf& lauf, int ersteSpalte, int bisSpalte,
                   const std::function<void(const TStueck&)>& zeichnen) {
  // The extra position stands for the line break; reaching it flushes the last piece.
  const int L = static_cast<int>(zeile.size()) + 1;
  auto zeichen = [&](int i) -> unsigned char { return i < L - 1 ? static_cast<unsigned char>(zeile[i]) : 0; };
  bool inLineComment = false, inString = false;
  bool inBlockNext = lauf.InBlock;
  int start = 0, laenge = 0;
  TZeichenKlasse vorher = r.Klasse(zeichen(0));
  for (int i = 0; i < L; ++i) {
    const TZeichenKlasse cls = r.Klasse(zeichen(i));
    bool beendet = false;
    if (cls != vorher) {
      beendet = true;
      if (vorher == TZeichenKlasse::Begrenzer) {
        const std::string_view token = zeile.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(laenge));
        // The flip comes before the comment tests. With // as the mark, the token '// starts a
        // comment when its quote closes a string, but not when it opens one.
        if (!inLineComment && !lauf.InBlock && token.find(r.StringBeginEnd) != std::string_view::npos)
          inString = !inString;
        if (!inString) {
          if (Enthaelt(token, r.CommentZeile)) inLineComment = true;
          if (!inLineComment) {
            if (Enthaelt(token, r.GCom1Begin) || Enthaelt(token, r.GCom2Begin)) lauf.InBlock = inBlockNext = true;
            if (Enthaelt(token, r.GCom1End) || Enthaelt(token, r.GCom2End)) inBlockNext = false;
          }
        }
      }
    }
    const bool markiert = lauf.MarkVon <= i && i < lauf.MarkBis;
    if (beendet || markiert != lauf.VorherMarkiert || i == L - 1) {
      // The length is 0 when the selected state changes at column 0, which leaves nothing to draw.
      if (laenge > 0 && start < bisSpalte && start + laenge > ersteSpalte) {
        const std::string_view stueck = zeile.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(laenge));
        TFontArt art;
        if (inLineComment || lauf.InBlock) art = TFontArt::Kommentar;
        else if (vorher != TZeichenKlasse::Wort) art = TFontArt::Symbol;
        else if (inString) art = TFontArt::String;
        else if (r.IstSchluesselwort && r.IstSchluesselwort(stueck)) art = TFontArt::Schluesselwort;
        else if (IstGanzzahl(stueck)) art = TFontArt::Zahl;
        else art = TFontArt::Standard;
        // Position i already belongs to the next piece, so class and selection come from the
        // position before it.
        zeichnen(TStueck{start, laenge, art, lauf.VorherMarkiert});
      }
      start += laenge;
      laenge = 0;
    }
    lauf.InBlock = inBlockNext;
    ++laenge;
    vorher = cls;
    lauf.VorherMarkiert = markiert;
  }
}
