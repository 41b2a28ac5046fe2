/*
 * Judges stored settings one by one and merges the usable ones into the starting values. For each
 * name EinstellungenLesen asks the source, Zahl checks the answer, and either a setter takes the
 * number or the name joins the list that ErsetztMeldung prints.
 */
#include "GespeicherteEinstellungen.h"

#include <climits>

bool HelligkeitGueltig(std::int64_t Wert) { return Wert >= KleinsteHelligkeit && Wert <= GroessteHelligkeit; }

// Only the upper end is a limit of the game: -5 passes, 11 does not.
bool SuchtiefeGueltig(std::int64_t Wert) { return Wert >= INT_MIN && Wert <= GroessteSuchtiefe; }

namespace {

// The whole number of a stored value when it is one and passes the check.
bool Zahl(const TGespeicherterWert& w, bool (*gueltig)(std::int64_t), std::int64_t& zahl) {
  // The range test keeps the later casts lossless: 4294967297 cut to 32 bits would pass as 1. zahl
  // is written only on success.
  if (w.art != TGespeicherterWert::Art::Zahl || w.Zahl < INT_MIN || w.Zahl > INT_MAX) return false;
  if (gueltig != nullptr && !gueltig(w.Zahl)) return false;
  zahl = w.Zahl;
  return true;
}

}  // namespace

TLeseErgebnis EinstellungenLesen(const TEinstellungsWerte& Start, const TWertQuelle& Quelle) {
  // The result begins as a copy of Start, so a refused value needs nothing but its name noted.
  TLeseErgebnis e{Start, {}};
  TEinstellungsWerte& w = e.Werte;
  auto lesen = [&](const char* name, bool (*gueltig)(std::int64_t), auto&& setzen) {
    std::int64_t zahl = 0;
    if (Zahl(Quelle(name), gueltig, zahl))
      setzen(zahl);
    else
      e.Ersetzt.push_back(name);
  };
  // A null check accepts any 32-bit number, so -1 and 2 both mean yes.
  auto janein = [&](const char* name, bool& feld) { lesen(name, nullptr, [&](std::int64_t z) { feld = z != 0; }); };

  lesen(wertname::Helligkeit, HelligkeitGueltig, [&](std::int64_t z) { w.Helligkeit = static_cast<std::int16_t>(z); });
  janein(wertname::AlleZuegeAnzeigen, w.AlleZuegeAnzeigen);
  janein(wertname::ErreichbareFelder, w.ErreichbareFelder);
  janein(wertname::Echtzeit, w.Echtzeit);
  janein(wertname::WeissGewinnt, w.WeissGewinnt);
  janein(wertname::WeissMenschlich, w.WeissMenschlich);
  janein(wertname::SchwarzMenschlich, w.SchwarzMenschlich);
  lesen(wertname::TiefeZuege, SuchtiefeGueltig, [&](std::int64_t z) { w.TiefeZuege = static_cast<std::int32_t>(z); });
  lesen(wertname::TiefeKI, SuchtiefeGueltig, [&](std::int64_t z) { w.TiefeKI = static_cast<std::int32_t>(z); });
  janein(wertname::HighPriority, w.HighPriority);
  return e;
}

std::vector<TBenannterWert> EinstellungenZumSchreiben(const TEinstellungsWerte& w) {
  // The yes/no values become 0 or 1 here, which janein reads back unchanged.
  return {
      {wertname::Helligkeit, w.Helligkeit},
      {wertname::AlleZuegeAnzeigen, w.AlleZuegeAnzeigen},
      {wertname::ErreichbareFelder, w.ErreichbareFelder},
      {wertname::Echtzeit, w.Echtzeit},
      {wertname::WeissGewinnt, w.WeissGewinnt},
      {wertname::TiefeZuege, w.TiefeZuege},
      {wertname::TiefeKI, w.TiefeKI},
      {wertname::HighPriority, w.HighPriority},
      {wertname::WeissMenschlich, w.WeissMenschlich},
      {wertname::SchwarzMenschlich, w.SchwarzMenschlich},
  };
}

AnsiString ErsetztMeldung(const std::vector<AnsiString>& Ersetzt) {
  // An empty list would still give both sentences, so callers should ask only when something was
  // replaced.
  AnsiString text =
      "Die gespeicherten Einstellungen sind beschädigt. Für diese Werte gelten die Standardeinstellungen:\n";
  for (const AnsiString& name : Ersetzt) text += "\n   " + name;
  text += "\n\nGespeichert wird erst, wenn Sie die Einstellungen übernehmen.";
  return text;
}
