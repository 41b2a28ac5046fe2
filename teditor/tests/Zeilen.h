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

// k groups G0 .. G(k-1) of the four states Rot, Gelb, Gruen, Aus (4^k
// combined states), a declared state Start and an event Taste, ten group
// transitions that each fix three groups, one from Start, and with
// VonJedem one more from "*" (a transition from every combined state).
inline AnsiString VierZustandsGruppen(int k, bool VonJedem) {
  AnsiString t = "(#ZUSTANDSDEKLARATION Start)\r\n(#EREIGNISDEKLARATION Taste)\r\n";
  for (int g = 0; g < k; ++g) t += "(#GruppenDEKLARATION G" + IntToStr(g) + ")\r\n";
  for (int g = 0; g < k; ++g)
    for (const char* z : {"Rot", "Gelb", "Gruen", "Aus"})
      t += "(#GruppenZUSTANDSDEKLARATION G" + IntToStr(g) + " " + z + ")\r\n";
  for (int g = 0; g < 10; ++g) {
    const AnsiString a = "G" + IntToStr(g % k), b = "G" + IntToStr((g + 1) % k), c = "G" + IntToStr((g + 2) % k);
    t += "(#GruppenÜBERGANGSDEKLARATION +" + a + "'Rot +" + b + "'Gelb -" + c + "'Rot -" + c + "'Gelb -" + c +
         "'Aus Taste (#COUNTDOWN 3) (#AUS #A #ROT) +" + a + "'Gruen +" + b + "'Rot)\r\n";
  }
  t += "(#GruppenÜBERGANGSDEKLARATION Start Taste +G0'Rot +G1'Gruen)\r\n";
  if (VonJedem) t += "(#GruppenÜBERGANGSDEKLARATION * Taste (#COUNTDOWN 9) +G0'Aus)\r\n";
  return t;
}
