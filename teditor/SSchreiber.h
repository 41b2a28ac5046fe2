#pragma once
// The S writers for any sink: a string, the S output that hands its text on
// in pieces (TSAusgabe), or a counter that only adds up the length. The S
// file is written by the same code whether it goes into one string of the
// right size, into a file while the groups are expanded, or is only counted.

#include "SSprache.h"

#include <charconv>
#include <string_view>
#include <type_traits>

namespace SSchreiber {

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

// Every element of the array followed by CR LF: one section of the S file.
// (The list joined by CR LF, then CR LF, when the list is not empty.)
template <typename Ziel, typename Array>
void ZeilenAnhaengen(Ziel& out, const Array& A) {
  for (const auto& element : A) {
    if constexpr (std::is_same_v<Array, TArrayOfCountdown>)
      CountdownAnhaengen(out, element);
    else
      Anhaengen(out, element);
    out += "\r\n";
  }
}

// The sections of a machine's S file, in their order; Zustaende and
// UeberGaenge are called after the machine's own states and transitions, so
// that generated ones follow them in their sections.
template <typename Ziel, typename FZ, typename FU>
void DateiAnhaengen(Ziel& out, const TMaschine& M, FZ&& Zustaende, FU&& UeberGaenge) {
  ZeilenAnhaengen(out, M.Zustaende);
  Zustaende(out);
  ZeilenAnhaengen(out, M.Ereignisdeklarationen);
  ZeilenAnhaengen(out, M.Ereignisse);
  ZeilenAnhaengen(out, M.Countdowns);
  ZeilenAnhaengen(out, M.SteuerungsBefehle);
  ZeilenAnhaengen(out, M.UeberGaenge);
  UeberGaenge(out);
}

}  // namespace SSchreiber
