#pragma once
// The S language: the flat, fully expanded form of a traffic-light state
// machine. These records hold a machine in memory; the writers turn each
// record, each list of records and a whole machine into S text.
//
// Names are written exactly as held, without quoting or escaping.

#include "AnsiString.h"

#include <cstdint>
#include <vector>

struct TZustandsDeklaration {
  AnsiString Name;
};

struct TEreignisdeklaration {
  AnsiString Name;
};

struct TEreignis {
  TEreignisdeklaration Deklaration;
};

// All zero means: on, "#SN", "#F", red.
struct TSteuerungsBefehl {
  std::uint8_t Schalten = 0;  // 0 on, 1 off
  std::uint8_t Richtung = 0;  // 0 "#SN", 1 "#WO"
  std::uint8_t Ampel = 0;     // 0 "#F", 1 "#A"
  std::uint8_t Farbe = 0;     // 0 red, 1 yellow, 2 green
};

// One command of a transition; only the field that Art names is meaningful.
struct TBefehl {
  std::uint8_t Art = 0;  // 0 event, 1 countdown, 2 switching command
  TEreignis Ereignis;
  std::uint8_t Countdown = 0;
  TSteuerungsBefehl Steuerung;
};

using TArrayOfBefehl = std::vector<TBefehl>;

struct TUeberGang {
  TZustandsDeklaration Von;
  TEreignisdeklaration Ereignis;
  TArrayOfBefehl Befehle;
  TZustandsDeklaration Nach;
};

using TArrayOfZustandsDeklaration = std::vector<TZustandsDeklaration>;
using TArrayOfEreignisdeklaration = std::vector<TEreignisdeklaration>;
using TArrayOfEreignis = std::vector<TEreignis>;
using TArrayOfUeberGang = std::vector<TUeberGang>;
using TArrayOfCountdown = std::vector<std::uint8_t>;
using TArrayOfSteuerungsBefehle = std::vector<TSteuerungsBefehl>;
using TIntArray = std::vector<std::int32_t>;

// The six lists of a whole machine, in the order of the S file's sections.
struct TMaschine {
  TArrayOfZustandsDeklaration Zustaende;
  TArrayOfEreignisdeklaration Ereignisdeklarationen;
  TArrayOfEreignis Ereignisse;
  TArrayOfCountdown Countdowns;
  TArrayOfSteuerungsBefehle SteuerungsBefehle;
  TArrayOfUeberGang UeberGaenge;
};

// The event that fires when a countdown reaches zero. It is never declared in
// S text, but transitions name it like any other event.
extern const AnsiString CountdownIstNull;

// Item writers: one value, its S text, no line break.
AnsiString ZustandsDeklarationAlsText(const TZustandsDeklaration& Z);
AnsiString EreignisdeklarationAlsText(const TEreignisdeklaration& E);
AnsiString EreignisAlsText(const TEreignis& E);
AnsiString CountdownAlsText(std::uint8_t N);
AnsiString SteuerungsBefehlAlsText(const TSteuerungsBefehl& S);
AnsiString BefehlAlsText(const TBefehl& B);
AnsiString UeberGangAlsText(const TUeberGang& U);

// List writers: the item texts in array order, joined by CR LF when
// Mehrzeilig, else by one blank. An empty item keeps its separators.
AnsiString ZustandsDeklarationenAlsText(const TArrayOfZustandsDeklaration& A, bool Mehrzeilig);
AnsiString EreignisdeklarationenAlsText(const TArrayOfEreignisdeklaration& A, bool Mehrzeilig);
AnsiString EreignisseAlsText(const TArrayOfEreignis& A, bool Mehrzeilig);
AnsiString CountdownsAlsText(const TArrayOfCountdown& A, bool Mehrzeilig);
AnsiString SteuerungsBefehleAlsText(const TArrayOfSteuerungsBefehle& A, bool Mehrzeilig);
AnsiString BefehleAlsText(const TArrayOfBefehl& A, bool Mehrzeilig);
AnsiString UeberGaengeAlsText(const TArrayOfUeberGang& A, bool Mehrzeilig);

// The whole S file: each non-empty list as one multi-line section followed by
// CR LF, in the order states, event declarations, free-standing events,
// countdowns, switching commands, transitions.
AnsiString SDateiText(const TMaschine& M);
// Its length, without writing it.
std::size_t SDateiTextLaenge(const TMaschine& M);
