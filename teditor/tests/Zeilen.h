#pragma once
// Texts for the translator tests: the given lines, each followed by CR LF, as
// the editor hands its lines to the translator.

#include "AnsiString.h"

#include <initializer_list>

inline AnsiString Zeilen(std::initializer_list<const char*> zeilen) {
  AnsiString text;
  for (const char* z : zeilen) {
    text += z;
    text += "\r\n";
  }
  return text;
}

// One line per group: groups G0, G1, ... each with the two states a and b
// (a T file of n such lines describes 2^n combined states).
inline AnsiString ZweiZustandsGruppen(int n, const char* a = "a", const char* b = "b") {
  AnsiString text;
  for (int g = 0; g < n; ++g) {
    const AnsiString name = "G" + IntToStr(g);
    text += "(#GruppenDEKLARATION " + name + ")(#GruppenZUSTANDSDEKLARATION " + name + " " + a +
            ")(#GruppenZUSTANDSDEKLARATION " + name + " " + b + ")\r\n";
  }
  return text;
}
