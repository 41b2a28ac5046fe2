/*
 * Translates a position to one line of text and back. Writing goes row by row although the fields
 * are stored by column, so y is the outer loop in both directions. Reading splits the text at
 * blanks, then the first word at "/", and fills a local position that reaches the caller only
 * after the last test has passed.
 */
#include "StellungsText.h"

#include "SpielTexte.h"

#include <sstream>
#include <vector>

AnsiString StellungAlsText(const TSpielFeldC& Stellung) {
  AnsiString text;
  for (int y = 0; y < 7; ++y) {
    if (y > 0) text += '/';
    for (int x = 0; x < 7; ++x) {
      switch (Stellung.Feld[x][y]) {
        case fiBelagerer: text += 'b'; break;
        case fiGetreuer: text += 'g'; break;
        case fiKoenig: text += 'k'; break;
        default: text += '.'; break;
      }
    }
  }
  // The text cannot carry a finished game: a won or drawn position is written with "w" and reads
  // back as white to move.
  text += Stellung.Status == stSchwarzAmZug ? " b" : " w";
  return text;
}

namespace {

// Empty parts are kept, so n separators give n + 1 parts and a trailing "/" after row 7 counts as
// an eighth row. The list starts with one empty part so that back() is valid from the first
// character on.
std::vector<AnsiString> Teile(const AnsiString& text, char trenner) {
  std::vector<AnsiString> teile(1);
  for (char c : text) {
    if (c == trenner)
      teile.emplace_back();
    else
      teile.back() += c;
  }
  return teile;
}

}  // namespace

bool StellungAusText(const AnsiString& Text, TSpielFeldC& Stellung, AnsiString& Fehler) {
  std::istringstream eingabe(Text);
  std::vector<AnsiString> worte;
  // Extraction skips any run of white space, so extra blanks around the two words do no harm,
  // while a blank inside the rows makes a third word and is refused.
  for (AnsiString wort; eingabe >> wort;) worte.push_back(wort);
  if (worte.size() != 2) {
    Fehler = "Die Stellung braucht sieben Zeilen und die Partei am Zug, getrennt durch ein Leerzeichen, "
             "z. B. \".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb. b\"";
    return false;
  }
  const std::vector<AnsiString> zeilen = Teile(worte[0], '/');
  if (zeilen.size() != 7) {
    Fehler = "Die Stellung hat " + IntToStr(static_cast<long long>(zeilen.size())) +
             " Zeilen statt 7 (Zeilen werden durch \"/\" getrennt)";
    return false;
  }
  TSpielFeldC neu;
  for (int y = 0; y < 7; ++y) {
    const AnsiString& zeile = zeilen[static_cast<std::size_t>(y)];
    if (zeile.size() != 7) {
      Fehler = "Zeile " + IntToStr(y + 1) + " hat " + IntToStr(static_cast<long long>(zeile.size())) +
               " Felder statt 7";
      return false;
    }
    for (int x = 0; x < 7; ++x) {
      const char c = zeile[static_cast<std::size_t>(x)];
      switch (c) {
        case '.': neu.Feld[x][y] = fiLeer; break;
        case 'b': case 'B': neu.Feld[x][y] = fiBelagerer; break;
        case 'g': case 'G': neu.Feld[x][y] = fiGetreuer; break;
        case 'k': case 'K': neu.Feld[x][y] = fiKoenig; break;
        default:
          Fehler = "Feld " + FeldName(x, y) + ": unbekanntes Zeichen \"" + AnsiString(1, c) +
                   "\" (erlaubt sind . b g k)";
          return false;
      }
    }
  }
  const AnsiString& seite = worte[1];
  if (seite == "b" || seite == "B") {
    neu.Status = stSchwarzAmZug;
  } else if (seite == "w" || seite == "W") {
    neu.Status = stWeissAmZug;
  } else {
    Fehler = "Die Partei am Zug muss \"b\" (Schwarz) oder \"w\" (Weiß) sein, nicht \"" + seite + "\"";
    return false;
  }
  Stellung.Kopieren(neu);
  return true;
}
