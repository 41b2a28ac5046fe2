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
