/*
 * Shades a TColor channel by channel: both colour routines split it, shift red, green and blue,
 * and rebuild it with RGB, relying on Begrenzen for the range.
 */
#include "Helligkeit.h"

int Begrenzen(int v) {
  if (v < 0) return 0;
  if (v > 255) return 255;
  return v;
}

TColor HelligkeitAnpassen(TColor Farbe, std::int16_t Wert) {
  if (Wert == 0) return Farbe;
  const auto kanal = [Wert](int k) {
    // Wert 128 turns k = 100 into 178, -128 into 50.
    const double t = Wert < 0 ? Wert * static_cast<double>(k) / 256.0 : Wert * static_cast<double>(256 - k) / 256.0;
    return Begrenzen(k + static_cast<int>(t));  // truncated towards zero
  };
  return RGB(kanal(GetRValue(Farbe)), kanal(GetGValue(Farbe)), kanal(GetBValue(Farbe)));
}

TColor FarbwertAddieren(TColor Farbe, std::int16_t Wert) {
  return RGB(Begrenzen(GetRValue(Farbe) + Wert), Begrenzen(GetGValue(Farbe) + Wert),
             Begrenzen(GetBValue(Farbe) + Wert));
}
