#pragma once
// Shared pieces of the computer player's tests: positions, a recording
// paint box and a scripted keyboard.

#include "Fortschritt.h"
#include "KeyState.h"
#include "SpielFeld.h"
#include "SpielTexte.h"
#include "StellungsText.h"
#include "../../rules/tests/Stellungen.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

// Every legal move of the side to move: rook steps from each own piece
// until the next piece or the edge, checked by the rules.
inline std::vector<std::array<int, 4>> LegaleZuege(const TSpielFeldC& s) {
  std::vector<std::array<int, 4>> zuege;
  const int richtung[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int x1 = 0; x1 < 7; ++x1)
    for (int y1 = 0; y1 < 7; ++y1) {
      const unsigned char f = s.Feld[x1][y1];
      if (f == fiLeer || (f == fiBelagerer) != (s.Status == stSchwarzAmZug)) continue;
      for (const auto& r : richtung)
        for (int x2 = x1 + r[0], y2 = y1 + r[1];
             x2 >= 0 && x2 < 7 && y2 >= 0 && y2 < 7 && s.Feld[x2][y2] == fiLeer; x2 += r[0], y2 += r[1])
          if (f == fiKoenig || x2 != 3 || y2 != 3) zuege.push_back({x1, y1, x2, y2});
    }
  return zuege;
}

// A position of a game played at random from the start for up to `zuege`
// moves (fewer when the game ends first).
inline TSpielFeldC Zufallspartie(std::mt19937& zufall, int zuege) {
  TSpielFeldC s = Start();
  for (int i = 0; i < zuege; ++i) {
    const auto moeglich = LegaleZuege(s);
    if (moeglich.empty()) break;
    const auto& z = moeglich[zufall() % moeglich.size()];
    EXPECT_TRUE(s.ZugPruefen(z[0], z[1], z[2], z[3]));
    TSpielFeldC weiter = s;
    weiter.ZugDurchfuehren(z[0], z[1], z[2], z[3]);
    if (weiter.Status != stWeissAmZug && weiter.Status != stSchwarzAmZug) break;
    s = weiter;
  }
  return s;
}

// Fields filled at random, `leer` percent of them empty; at most one king,
// any state. Crowded boards leave sides without a move.
inline TSpielFeldC Zufallsfelder(std::mt19937& zufall, unsigned leer = 55) {
  TSpielFeldC s;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) {
      const unsigned r = zufall() % 100;
      s.Feld[x][y] = r < leer ? fiLeer : r < leer + (100 - leer) / 2 ? fiBelagerer : fiGetreuer;
    }
  if (zufall() % 10 != 0) s.Feld[1 + zufall() % 5][1 + zufall() % 5] = fiKoenig;
  s.Status = static_cast<unsigned char>(zufall() % 5);
  return s;
}

// Records every paint call as a line of text.
class TAufzeichnendeAnzeige : public TFortschrittsAnzeige {
 public:
  std::vector<std::string> Aufrufe;

  void Repaint() override { Aufrufe.push_back("Repaint"); }
  void PinselSetzen(TPinselFarbe farbe) override {
    Aufrufe.push_back(farbe == pfElternFarbe ? "Pinsel Eltern" : farbe == pfBlau ? "Pinsel Blau" : "Pinsel Weiss");
  }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    std::ostringstream os;
    os << "Rectangle " << x1 << " " << y1 << " " << x2 << " " << y2;
    Aufrufe.push_back(os.str());
  }
  void TextOut(int x, int y, const AnsiString& text) override {
    std::ostringstream os;
    os << "TextOut " << x << " " << y << " " << text;
    Aufrufe.push_back(os.str());
  }
};

// Installs a keyboard for the life of the object; the default says every
// key is up.
class TTastatur {
 public:
  explicit TTastatur(std::function<short(int)> tasten) : alt_(SetAsyncKeyStateProvider(std::move(tasten))) {}
  ~TTastatur() { SetAsyncKeyStateProvider(std::move(alt_)); }
  TTastatur(const TTastatur&) = delete;
  TTastatur& operator=(const TTastatur&) = delete;

 private:
  AsyncKeyStateProvider alt_;
};
