/*
 * Derives the S file's name from the T file's and writes S text through TSichereDatei, as one
 * string or piece by piece.
 */
#include "SDatei.h"

#include "SichereDatei.h"
#include "Uebersetzer.h"

namespace {

bool IstPfadTrenner(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\' || c == ':';
#else
  return c == '/';
#endif
}

std::size_t DateiNamensAnfang(const AnsiString& Pfad) {
  std::size_t i = Pfad.size();
  while (i > 0 && !IstPfadTrenner(Pfad[i - 1])) --i;
  return i;
}

}  // namespace

AnsiString SDateiName(const AnsiString& DateiName) {
  const std::size_t anfang = DateiNamensAnfang(DateiName);
  const std::size_t punkt = DateiName.rfind('.');
  // In "a.b/c" the last dot is at 1 but the name starts at 4, so ".s" is appended.
  if (punkt != AnsiString::npos && punkt >= anfang) return DateiName.substr(0, punkt) + ".s";
  return DateiName + ".s";
}

void SDateiSchreiben(const AnsiString& Name, const AnsiString& Text) { DateiSicherSchreiben(Name, Text); }

void SDateiSchreiben(const AnsiString& Name, TUebersetzung& Uebersetzung) {
  TSichereDatei datei(Name);
  TSAusgabe ausgabe([&](std::string_view stueck) { datei.Schreiben(stueck); });
  Uebersetzung.Schreiben(ausgabe);
  // Hands on the remainder still buffered below the piece size, so it must precede datei's own
  // completion.
  ausgabe.Abschliessen();
  datei.Abschliessen();
}
