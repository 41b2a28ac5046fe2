/*
 * Turns game files into moves and back, and checks moves by playing them. SpielDateiLesen yields
 * the moves with their line numbers; SpielDateiPruefen then replays them from the start position
 * and uses those numbers in its errors. For saving, ZugZwischen recovers a move from two
 * neighbouring positions and SpielDateiText writes the moves below the header.
 */
#include "SpielDatei.h"

#include "SpielTexte.h"

#include <cctype>

namespace {

AnsiString Zahl(int n) { return IntToStr(n); }

// Whether the position at the end of the list stands three times before.
bool VierteWiederholung(const std::vector<TSpielFeldC>& Stellungen) {
  int frueher = 0;
  // i + 1 < size() leaves out the last position itself and stays correct for an empty list, where
  // size() - 1 would wrap.
  for (std::size_t i = 0; i + 1 < Stellungen.size(); ++i)
    if (Stellungen[i].GleicheStellung(Stellungen.back())) ++frueher;
  return frueher >= 3;
}

// 'b' and '3' give x = 1, y = 2; on false x and y stay untouched.
bool Feld(char spalte, char zeile, int& x, int& y) {
  // toupper is undefined for negative values, which bytes above 127 have where char is signed.
  spalte = static_cast<char>(std::toupper(static_cast<unsigned char>(spalte)));
  if (spalte < 'A' || spalte > 'G' || zeile < '1' || zeile > '7') return false;
  x = spalte - 'A';
  y = zeile - '1';
  return true;
}

}  // namespace

ESpielDateiFehler::ESpielDateiFehler(int Zeile, const AnsiString& Grund)
    : Exception("Zeile " + Zahl(Zeile) + ": " + Grund), zeile_(Zeile) {}

AnsiString SpielDateiZugText(const TSpielDateiZug& Zug) {
  return FeldName(Zug.x1, Zug.y1) + "-" + FeldName(Zug.x2, Zug.y2);
}

TSpielDateiInhalt SpielDateiLesen(std::string_view Text) {
  if (Text.size() > SpielDateiMaxBytes)
    throw ESpielDateiFehler(1, "Die Datei ist zu groß für eine Spieldatei (mehr als " +
                                   Zahl(static_cast<int>(SpielDateiMaxBytes)) + " Bytes)");
  if (Text.substr(0, 3) == "\xEF\xBB\xBF") Text.remove_prefix(3);
  TSpielDateiInhalt inhalt;
  int nummer = 0;
  bool kopf = false;
  while (!Text.empty()) {
    const std::size_t ende = Text.find('\n');
    std::string_view zeile = Text.substr(0, ende);
    // npos needs its own case: npos + 1 wraps to 0, nothing would be removed and the loop would
    // never end.
    Text.remove_prefix(ende == std::string_view::npos ? Text.size() : ende + 1);
    // Blank lines count too, so the number in a message matches the line in an editor.
    ++nummer;
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (!kopf) {
      // The header is compared before blanks are trimmed, so a trailing blank or an empty line
      // ahead of it is refused.
      if (zeile != SpielDateiKennung)
        throw ESpielDateiFehler(nummer, "Keine Morbask-Spieldatei: die erste Zeile muss \"" + SpielDateiKennung +
                                            "\" lauten");
      kopf = true;
      continue;
    }
    while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t')) zeile.remove_suffix(1);
    while (!zeile.empty() && (zeile.front() == ' ' || zeile.front() == '\t')) zeile.remove_prefix(1);
    if (zeile.empty()) continue;
    TSpielDateiZug z{};
    // The length test comes first because it guards the indexes after it.
    if (zeile.size() != 5 || zeile[2] != '-' || !Feld(zeile[0], zeile[1], z.x1, z.y1) ||
        !Feld(zeile[3], zeile[4], z.x2, z.y2)) {
      // Shown as far as it is plain text; the rest would only garble the message.
      AnsiString gezeigt;
      for (char c : zeile.substr(0, 20)) gezeigt += (c >= ' ' && c <= '~') ? c : '?';
      if (zeile.size() > 20) gezeigt += "...";
      throw ESpielDateiFehler(nummer, "\"" + gezeigt + "\" ist kein Zug der Form A2-B2");
    }
    inhalt.Zuege.push_back(z);
    inhalt.Zeilen.push_back(nummer);
  }
  // Reached only when no line was read at all, as with an empty text or a lone byte order mark.
  if (!kopf) throw ESpielDateiFehler(1, "Die Datei ist leer; eine Spieldatei beginnt mit \"" + SpielDateiKennung + "\"");
  return inhalt;
}

void SpielDateiPruefen(const TSpielDateiInhalt& Inhalt) {
  std::vector<TSpielFeldC> stellungen(1);
  stellungen[0].Grundstellung();
  bool vorbei = false;
  for (std::size_t i = 0; i < Inhalt.Zuege.size(); ++i) {
    const TSpielDateiZug& z = Inhalt.Zuege[i];
    const int zeile = i < Inhalt.Zeilen.size() ? Inhalt.Zeilen[i] : static_cast<int>(i) + 2;
    const AnsiString zug = "Zug " + SpielDateiZugText(z) + ": ";
    TSpielFeldC s = stellungen.back();
    // The end is tested before the next move, not after the last, so a file may finish with the
    // move that ends the game.
    if (vorbei || s.Status > stSchwarzAmZug)
      throw ESpielDateiFehler(zeile, zug + "Das Spiel ist mit dem vorigen Zug schon zu Ende");
    try {
      s.ZugPruefen(z.x1, z.y1, z.x2, z.y2);
    } catch (const EZugError& e) {
      throw ESpielDateiFehler(zeile, zug + e.Message());
    }
    s.ZugDurchfuehren(z.x1, z.y1, z.x2, z.y2);
    stellungen.push_back(s);
    int weiss = 0, schwarz = 0, wf = 0, sf = 0;
    s.FelderAnalysieren(weiss, schwarz, wf, sf, false);
    // The new position must already be in the list, since VierteWiederholung compares the last
    // entry with the earlier ones.
    vorbei = schwarz == 0 || VierteWiederholung(stellungen);
  }
}

std::string SpielDateiText(const std::vector<TSpielDateiZug>& Zuege) {
  std::string text = SpielDateiKennung + "\n";
  for (const TSpielDateiZug& z : Zuege) text += SpielDateiZugText(z) + "\n";
  return text;
}

TSpielDateiZug ZugZwischen(const TSpielFeldC& Vorher, const TSpielFeldC& Nachher) {
  int zielX = -1, zielY = -1, belegt = 0;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y)
      if (Vorher.Feld[x][y] == fiLeer && Nachher.Feld[x][y] != fiLeer) zielX = x, zielY = y, ++belegt;
  if (belegt != 1) throw ESpielDateiFehler(0, "Die Stellungen liegen nicht einen Zug auseinander");
  // The start must share exactly one coordinate with the target: for target (1, 1), field (0, 1)
  // qualifies, (0, 0) does not. Comparing the piece keeps a captured opponent in the same row from
  // being taken for the start.
  const unsigned char figur = Nachher.Feld[zielX][zielY];
  // The piece left a field in the target's row or column.
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y)
      if ((x == zielX) != (y == zielY) && Vorher.Feld[x][y] == figur && Nachher.Feld[x][y] == fiLeer)
        return {x, y, zielX, zielY};
  throw ESpielDateiFehler(0, "Die Stellungen liegen nicht einen Zug auseinander");
}
