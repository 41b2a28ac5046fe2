#include "SSprache.h"

#include <charconv>
#include <type_traits>

const AnsiString CountdownIstNull = "COUNTDOWN-IST-NULL";

// Every writer appends to one growing buffer, so that a file with a million
// lines is written without a temporary string per line.
namespace {

void Anhaengen(AnsiString& out, const TZustandsDeklaration& Z) {
  out += "(#ZUSTANDSDEKLARATION ";
  out += Z.Name;
  out += ')';
}

void Anhaengen(AnsiString& out, const TEreignisdeklaration& E) {
  if (E.Name == CountdownIstNull) return;
  out += "(#EREIGNISDEKLARATION ";
  out += E.Name;
  out += ')';
}

void Anhaengen(AnsiString& out, const TEreignis& E) {
  out += "(#EREIGNIS ";
  out += E.Deklaration.Name;
  out += ')';
}

void CountdownAnhaengen(AnsiString& out, std::uint8_t N) {
  char digits[4];
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(N)).ptr;
  out += "(#COUNTDOWN ";
  out.append(digits, end);
  out += ')';
}

void Anhaengen(AnsiString& out, const TSteuerungsBefehl& S) {
  out += S.Schalten == 0 ? "(#EIN " : "(#AUS ";
  out += S.Richtung == 0 ? "#SN " : "#WO ";
  out += S.Ampel == 0 ? "#F " : "#A ";
  out += S.Farbe == 0 ? "#ROT)" : S.Farbe == 1 ? "#GELB)" : "#GRÜN)";
}

void Anhaengen(AnsiString& out, const TBefehl& B) {
  if (B.Art == 0)
    Anhaengen(out, B.Ereignis);
  else if (B.Art == 1)
    CountdownAnhaengen(out, B.Countdown);
  else
    Anhaengen(out, B.Steuerung);
}

template <typename Array>
void ListeAnhaengen(AnsiString& out, const Array& A, bool Mehrzeilig);

void Anhaengen(AnsiString& out, const TUeberGang& U) {
  out += "(#ÜBERGANGSDEKLARATION ";
  out += U.Von.Name;
  out += ' ';
  out += U.Ereignis.Name;
  out += ' ';
  ListeAnhaengen(out, U.Befehle, false);
  out += ' ';
  out += U.Nach.Name;
  out += ')';
}

template <typename Array>
void ListeAnhaengen(AnsiString& out, const Array& A, bool Mehrzeilig) {
  const char* trenner = Mehrzeilig ? "\r\n" : " ";
  bool erstes = true;
  for (const auto& element : A) {
    if (!erstes) out += trenner;
    erstes = false;
    if constexpr (std::is_same_v<Array, TArrayOfCountdown>)
      CountdownAnhaengen(out, element);
    else
      Anhaengen(out, element);
  }
}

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

template <typename Array>
void AbschnittAnhaengen(AnsiString& out, const Array& A) {
  if (A.empty()) return;
  ListeAnhaengen(out, A, true);
  out += "\r\n";
}

}  // namespace

AnsiString ZustandsDeklarationAlsText(const TZustandsDeklaration& Z) { return AlsText(Z); }
AnsiString EreignisdeklarationAlsText(const TEreignisdeklaration& E) { return AlsText(E); }
AnsiString EreignisAlsText(const TEreignis& E) { return AlsText(E); }
AnsiString SteuerungsBefehlAlsText(const TSteuerungsBefehl& S) { return AlsText(S); }
AnsiString BefehlAlsText(const TBefehl& B) { return AlsText(B); }
AnsiString UeberGangAlsText(const TUeberGang& U) { return AlsText(U); }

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

AnsiString SDateiText(const TMaschine& M) {
  AnsiString out;
  AbschnittAnhaengen(out, M.Zustaende);
  AbschnittAnhaengen(out, M.Ereignisdeklarationen);
  AbschnittAnhaengen(out, M.Ereignisse);
  AbschnittAnhaengen(out, M.Countdowns);
  AbschnittAnhaengen(out, M.SteuerungsBefehle);
  AbschnittAnhaengen(out, M.UeberGaenge);
  return out;
}
