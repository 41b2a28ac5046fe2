/*
 * Gives the rule tests short ways to name positions and fields in text instead of coordinates.
 */
#pragma once
// Positions written as text for the tests (see StellungsText.h).

#include "SpielFeld.h"
#include "SpielTexte.h"
#include "StellungsText.h"

#include <gtest/gtest.h>

inline constexpr char StartText[] = ".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb. b";

inline TSpielFeldC Stellung(const AnsiString& text) {
  TSpielFeldC s;
  AnsiString fehler;
  // The failure is recorded but the test runs on, with an empty board and white to move, because a
  // rejected text leaves s untouched.
  if (!StellungAusText(text, s, fehler)) ADD_FAILURE() << "bad test position \"" << text << "\": " << fehler;
  return s;
}

inline TSpielFeldC Start() {
  TSpielFeldC s;
  s.Grundstellung();
  return s;
}

struct TFeld {
  int x = 0, y = 0;
};

inline TFeld F(const char* name) {
  TFeld f;
  FeldAusName(name, f.x, f.y);
  return f;
}
