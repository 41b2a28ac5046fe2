#include "SSprache.h"

#include <charconv>
#include <string_view>
#include <type_traits>

const AnsiString CountdownIstNull = "COUNTDOWN-IST-NULL";

// Every writer appends to a sink: the text itself, or a counter that only
// adds up the length, so that a file with a million lines is written into
// one buffer of the right size without a temporary string per line.
namespace {

struct TLaengenZaehler {
  std::size_t Laenge = 0;
  TLaengenZaehler& operator+=(std::string_view s) {
    Laenge += s.size();
    return *this;
  }
  TLaengenZaehler& operator+=(char) {
    ++Laenge;
    return *this;
  }
};

template <typename Ziel>
void Anhaengen(Ziel& out, const TZustandsDeklaration& Z) {
  out += "(#ZUSTANDSDEKLARATION ";
  out += std::string_view(Z.Name);
  out += ')';
}

template <typename Ziel>
void Anhaengen(Ziel& out, const TEreignisdeklaration& E) {
  if (E.Name == CountdownIstNull) return;
  out += "(#EREIGNISDEKLARATION ";
  out += std::string_view(E.Name);
  out += ')';
}

template <typename Ziel>
void Anhaengen(Ziel& out, const TEreignis& E) {
  out += "(#EREIGNIS ";
  out += std::string_view(E.Deklaration.Name);
  out += ')';
}

template <typename Ziel>
void CountdownAnhaengen(Ziel& out, std::uint8_t N) {
  char digits[4];
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(N)).ptr;
  out += "(#COUNTDOWN ";
  out += std::string_view(digits, static_cast<std::size_t>(end - digits));
  out += ')';
}

template <typename Ziel>
void Anhaengen(Ziel& out, const TSteuerungsBefehl& S) {
  out += S.Schalten == 0 ? "(#EIN " : "(#AUS ";
  out += S.Richtung == 0 ? "#SN " : "#WO ";
  out += S.Ampel == 0 ? "#F " : "#A ";
  out += S.Farbe == 0 ? "#ROT)" : S.Farbe == 1 ? "#GELB)" : "#GRÜN)";
}

template <typename Ziel>
void Anhaengen(Ziel& out, const TBefehl& B) {
  if (B.Art == 0)
    Anhaengen(out, B.Ereignis);
  else if (B.Art == 1)
    CountdownAnhaengen(out, B.Countdown);
  else
    Anhaengen(out, B.Steuerung);
}

template <typename Ziel, typename Array>
void ListeAnhaengen(Ziel& out, const Array& A, bool Mehrzeilig);

template <typename Ziel>
void Anhaengen(Ziel& out, const TUeberGang& U) {
  out += "(#ÜBERGANGSDEKLARATION ";
  out += std::string_view(U.Von.Name);
  out += ' ';
  out += std::string_view(U.Ereignis.Name);
  out += ' ';
  ListeAnhaengen(out, U.Befehle, false);
  out += ' ';
  out += std::string_view(U.Nach.Name);
  out += ')';
}

template <typename Ziel, typename Array>
void ListeAnhaengen(Ziel& out, const Array& A, bool Mehrzeilig) {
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

template <typename Ziel, typename Array>
void AbschnittAnhaengen(Ziel& out, const Array& A) {
  if (A.empty()) return;
  ListeAnhaengen(out, A, true);
  out += "\r\n";
}

template <typename Ziel>
void DateiAnhaengen(Ziel& out, const TMaschine& M) {
  AbschnittAnhaengen(out, M.Zustaende);
  AbschnittAnhaengen(out, M.Ereignisdeklarationen);
  AbschnittAnhaengen(out, M.Ereignisse);
  AbschnittAnhaengen(out, M.Countdowns);
  AbschnittAnhaengen(out, M.SteuerungsBefehle);
  AbschnittAnhaengen(out, M.UeberGaenge);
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

std::size_t SDateiTextLaenge(const TMaschine& M) {
  TLaengenZaehler zaehler;
  DateiAnhaengen(zaehler, M);
  return zaehler.Laenge;
}

AnsiString SDateiText(const TMaschine& M) {
  AnsiString out;
  out.reserve(SDateiTextLaenge(M));
  DateiAnhaengen(out, M);
  return out;
}
