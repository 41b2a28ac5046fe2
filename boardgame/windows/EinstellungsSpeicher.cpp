/*
 * Connects the settings rules to the current user's registry. Loading gives EinstellungenLesen a
 * callback that turns one registry value into a TGespeicherterWert; saving writes the list from
 * EinstellungenZumSchreiben.
 */
#include "EinstellungsSpeicher.h"

#include "Registry.h"

bool EinstellungenGespeichert() {
  TRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  return reg.KeyExists(EinstellungsSchluessel);
}

TLeseErgebnis EinstellungenLaden(const TEinstellungsWerte& Start) {
  TRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  // With false, reading does not create a missing key.
  const bool offen = reg.OpenKey(EinstellungsSchluessel, false);
  return EinstellungenLesen(Start, [&](const AnsiString& name) {
    TGespeicherterWert w;
    // Without the key or the value, w keeps Art::Fehlt, so the starting value stands.
    if (!offen || !reg.ValueExists(name)) return w;
    try {
      w.Zahl = reg.ReadInteger(name);
      w.art = TGespeicherterWert::Art::Zahl;
    } catch (const ERegistryException&) {
      // The store holds something that is no 32-bit whole number.
      w.art = TGespeicherterWert::Art::Text;
    }
    return w;
  });
}

void EinstellungenSpeichern(const TEinstellungsWerte& Werte) {
  TRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.OpenKey(EinstellungsSchluessel, true))
    throw ERegistryException(AnsiString("Der Schlüssel ") + EinstellungsSchluessel + " kann nicht angelegt werden");
  for (const TBenannterWert& w : EinstellungenZumSchreiben(Werte)) reg.WriteInteger(w.Name, w.Wert);
}
