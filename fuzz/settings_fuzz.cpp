// The board game's stored settings on any bytes: the input is the whole
// settings file as the settings store keeps it (Quillmoor/Morbask.conf in
// the store's folder, Qt's INI form), read as the settings window reads it
// at start. What must hold:
//   - neither asking whether settings are stored nor reading them raises;
//   - every value the game is given lies in what it can use: brightness
//     0..512, both depths at most GroessteSuchtiefe;
//   - the replaced values are named once each, among the ten names, and each
//     of them kept its starting value;
//   - the message naming them can be made.
// Every input is written to the same file, each with a modification time of
// its own, so that the store's reading never takes an earlier file's
// contents from its cache.

#include "EinstellungsSpeicher.h"
#include "Pruefen.h"
#include "Registry.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using fuzz::Pruefen;

namespace {

namespace fs = std::filesystem;

const fs::path& Wurzel() {
  static const fs::path w = [] {
    char vorlage[] = "/tmp/morbask-fuzz-settings-XXXXXX";
    const char* ordner = mkdtemp(vorlage);
    if (ordner == nullptr) fuzz::Verletzt("no temporary folder");
    return fs::path(ordner);
  }();
  return w;
}

// Starting values that differ from every default, so that a kept one shows.
TEinstellungsWerte Start() {
  TEinstellungsWerte s;
  s.Helligkeit = 301;
  s.AlleZuegeAnzeigen = true;
  s.ErreichbareFelder = true;
  s.Echtzeit = true;
  s.WeissGewinnt = false;
  s.TiefeZuege = 3;
  s.TiefeKI = 7;
  s.HighPriority = true;
  s.WeissMenschlich = false;
  s.SchwarzMenschlich = true;
  return s;
}

bool Gleich(const TEinstellungsWerte& a, const TEinstellungsWerte& b, const AnsiString& name) {
  namespace n = wertname;
  if (name == n::Helligkeit) return a.Helligkeit == b.Helligkeit;
  if (name == n::AlleZuegeAnzeigen) return a.AlleZuegeAnzeigen == b.AlleZuegeAnzeigen;
  if (name == n::ErreichbareFelder) return a.ErreichbareFelder == b.ErreichbareFelder;
  if (name == n::Echtzeit) return a.Echtzeit == b.Echtzeit;
  if (name == n::WeissGewinnt) return a.WeissGewinnt == b.WeissGewinnt;
  if (name == n::TiefeZuege) return a.TiefeZuege == b.TiefeZuege;
  if (name == n::TiefeKI) return a.TiefeKI == b.TiefeKI;
  if (name == n::HighPriority) return a.HighPriority == b.HighPriority;
  if (name == n::WeissMenschlich) return a.WeissMenschlich == b.WeissMenschlich;
  if (name == n::SchwarzMenschlich) return a.SchwarzMenschlich == b.SchwarzMenschlich;
  fuzz::Verletzt("a replaced value that is none of the ten", name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static long nummer = 0;
  const fs::path& ordner = Wurzel();
  const fs::path datei = ordner / "Quillmoor" / "Morbask.conf";
  fs::create_directories(datei.parent_path());
  {
    std::FILE* f = std::fopen(datei.c_str(), "wb");
    if (f == nullptr) fuzz::Verletzt("settings file not written");
    if (groesse > 0) std::fwrite(daten, 1, groesse, f);
    std::fclose(f);
  }
  fs::last_write_time(datei, fs::file_time_type(std::chrono::seconds(1000000000 + nummer++)));
  TRegistry::SetStorageFolder(AnsiString(ordner.string()));

  const TEinstellungsWerte start = Start();
  try {
    const bool gespeichert = EinstellungenGespeichert();
    const TLeseErgebnis e = gespeichert ? EinstellungenLaden(start) : TLeseErgebnis{start, {}};
    const TEinstellungsWerte& w = e.Werte;
    Pruefen(w.Helligkeit >= KleinsteHelligkeit && w.Helligkeit <= GroessteHelligkeit, "brightness in range");
    Pruefen(w.TiefeZuege <= GroessteSuchtiefe && w.TiefeKI <= GroessteSuchtiefe, "depths the search can run");
    std::vector<AnsiString> namen = e.Ersetzt;
    std::sort(namen.begin(), namen.end());
    Pruefen(std::adjacent_find(namen.begin(), namen.end()) == namen.end(), "each replaced value named once");
    for (const AnsiString& name : e.Ersetzt) Pruefen(Gleich(w, start, name), "a replaced value kept its start", name);
    (void)ErsetztMeldung(e.Ersetzt);
  } catch (const std::exception& x) {
    fuzz::Verletzt("reading the stored settings raised", x.what());
  }
  TRegistry::SetStorageFolder(AnsiString());
  return 0;
}
