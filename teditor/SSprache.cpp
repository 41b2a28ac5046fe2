/*
 * Turns S records, lists of them and whole machines into strings by running the SSchreiber
 * templates with an AnsiString as the sink. The public functions are thin wrappers over a few
 * local helpers. A whole file passes through the same writer twice, first into a counter and then
 * into the string.
 */
#include "SSprache.h"

#include "SSchreiber.h"

// The declaration writer compares names with this text and writes nothing on a match, so such a
// declaration yields an empty string.
const AnsiString CountdownIstNull = "COUNTDOWN-IST-NULL";

namespace {

using namespace SSchreiber;

template <typename T>
AnsiString AlsText(const T& value) {
  AnsiString out;
  Anhaengen(out, value);
  return out;
}

template <typename Array>
AnsiString ListeAlsText(const Array& A, bool Mehrzeilig) {
  AnsiString out;
  ListeAnhaengen(out, A, Mehrzeilig);
  return out;
}

template <typename Ziel>
void DateiAnhaengen(Ziel& out, const TMaschine& M) {
  // The empty callbacks stand where generated states and transitions would follow, so only the
  // machine's own lists are written.
  SSchreiber::DateiAnhaengen(out, M, [](Ziel&) {}, [](Ziel&) {});
}

}  // namespace

AnsiString ZustandsDeklarationAlsText(const TZustandsDeklaration& Z) { return AlsText(Z); }
AnsiString EreignisdeklarationAlsText(const TEreignisdeklaration& E) { return AlsText(E); }
AnsiString EreignisAlsText(const TEreignis& E) { return AlsText(E); }
AnsiString SteuerungsBefehlAlsText(const TSteuerungsBefehl& S) { return AlsText(S); }
AnsiString BefehlAlsText(const TBefehl& B) { return AlsText(B); }
AnsiString UeberGangAlsText(const TUeberGang& U) { return AlsText(U); }

// A countdown is a bare number without an Anhaengen overload, so AlsText cannot serve it; 7 gives
// "(#COUNTDOWN 7)".
AnsiString CountdownAlsText(std::uint8_t N) {
  AnsiString out;
  CountdownAnhaengen(out, N);
  return out;
}

AnsiString ZustandsDeklarationenAlsText(const TArrayOfZustandsDeklaration& A, bool Mehrzeilig) {
  return ListeAlsText(A, Mehrzeilig);
}
AnsiString EreignisdeklarationenAlsText(const TArrayOfEreignisdeklaration& A, bool Mehrzeilig) {
  return ListeAlsText(A, Mehrzeilig);
}
AnsiString EreignisseAlsText(const TArrayOfEreignis& A, bool Mehrzeilig) {
  return ListeAlsText(A, Mehrzeilig);
}
AnsiString CountdownsAlsText(const TArrayOfCountdown& A, bool Mehrzeilig) {
  return ListeAlsText(A, Mehrzeilig);
}
AnsiString SteuerungsBefehleAlsText(const TArrayOfSteuerungsBefehle& A, bool Mehrzeilig) {
  return ListeAlsText(A, Mehrzeilig);
}
AnsiString BefehleAlsText(const TArrayOfBefehl& A, bool Mehrzeilig) {
  return ListeAlsText(A, Mehrzeilig);
}
AnsiString UeberGaengeAlsText(const TArrayOfUeberGang& A, bool Mehrzeilig) {
  return ListeAlsText(A, Mehrzeilig);
}

std::size_t SDateiTextLaenge(const TMaschine& M) {
  TLaengenZaehler zaehler;
  DateiAnhaengen(zaehler, M);
  return zaehler.Laenge;
}

AnsiString SDateiText(const TMaschine& M) {
  AnsiString out;
  // The counting pass gives the exact byte length, so the appends below need no reallocation.
  out.reserve(SDateiTextLaenge(M));
  DateiAnhaengen(out, M);
  return out;
}
