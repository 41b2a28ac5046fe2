#pragma once
// The game's ten stored settings and how a stored value is judged, without
// any window or settings store, so that the reading can be fed values of any
// type and size on its own.
//
// The reading starts from the values it is given (the defaults) and takes
// each stored value on its own: a value that is missing, that is not a
// 32-bit whole number, or that lies outside what the game can use keeps the
// starting value and is named in the list of replaced values. Nothing that
// is stored can stop the reading half way.
//
// What the game can use: a brightness of 0 to 512; a search depth up to
// GroessteSuchtiefe (a depth below 1 is searched as 1, so small ones stay);
// any whole number for a yes/no value (0 is no, everything else yes).

#include "AnsiString.h"

#include <cstdint>
#include <functional>
#include <vector>

// Where the settings live, from the current user's root.
inline constexpr const char* EinstellungsSchluessel = "\\Software\\Quillmoor\\Morbask";

// The value names as they are stored.
namespace wertname {
inline constexpr const char* Helligkeit = "Helligkeit";
inline constexpr const char* AlleZuegeAnzeigen = "Alle Möglichen Züge Anzeigen";
inline constexpr const char* ErreichbareFelder = "Erreichbare Felder markieren";
inline constexpr const char* Echtzeit = "Echtzeitvergrößern";
inline constexpr const char* WeissGewinnt = "Weiß gewinnt, wenn Schwarz keine Figuren mehr hat";
inline constexpr const char* TiefeZuege = "Tiefe beim ermitteln der möglichen Züge";
inline constexpr const char* TiefeKI = "Tiefe beim Spielen des Computers";
inline constexpr const char* HighPriority = "HighPriority";
inline constexpr const char* WeissMenschlich = "weißer Spieler menschlich";
inline constexpr const char* SchwarzMenschlich = "schwarzer Spieler menschlich";
}  // namespace wertname

inline constexpr int KleinsteHelligkeit = 0;
inline constexpr int GroessteHelligkeit = 512;
// The deepest search the computer player is given. Each half-move costs the
// search one small stack frame, so the stack is never the limit here; the
// time is: already depth 6 takes long from the start position, and every
// further half-move multiplies the time by the number of moves. Ten is the
// same bound the command-line analysis keeps.
inline constexpr int GroessteSuchtiefe = 10;

struct TEinstellungsWerte {
  std::int16_t Helligkeit = 0;
  bool AlleZuegeAnzeigen = false;
  bool ErreichbareFelder = false;
  bool Echtzeit = false;
  bool WeissGewinnt = false;
  std::int32_t TiefeZuege = 0;
  std::int32_t TiefeKI = 0;
  bool HighPriority = false;
  bool WeissMenschlich = false;
  bool SchwarzMenschlich = false;
};

// One value as the store holds it.
struct TGespeicherterWert {
  enum class Art { Fehlt, Zahl, Text };
  Art art = Art::Fehlt;
  std::int64_t Zahl = 0;  // for Art::Zahl, of any size
  AnsiString Text;        // for Art::Text: anything that is not a number
};

using TWertQuelle = std::function<TGespeicherterWert(const AnsiString& Name)>;

struct TLeseErgebnis {
  TEinstellungsWerte Werte;
  // The names of the values that kept their starting value, in reading order.
  std::vector<AnsiString> Ersetzt;
};

bool HelligkeitGueltig(std::int64_t Wert);
bool SuchtiefeGueltig(std::int64_t Wert);

// Asks Quelle once for each of the ten values, in the reading order.
TLeseErgebnis EinstellungenLesen(const TEinstellungsWerte& Start, const TWertQuelle& Quelle);

// The ten names with their values as whole numbers, in the writing order.
struct TBenannterWert {
  const char* Name;
  int Wert;
};
std::vector<TBenannterWert> EinstellungenZumSchreiben(const TEinstellungsWerte& Werte);

// The message that names the replaced values, one a line.
AnsiString ErsetztMeldung(const std::vector<AnsiString>& Ersetzt);
