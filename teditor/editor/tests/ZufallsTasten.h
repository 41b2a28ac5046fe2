#pragma once
// Random work for an editor, for comparing it with the literal model: key
// strokes with Shift and Ctrl pressed and released as keys of their own,
// AltGr characters (with or without the layout's character), and now and
// then what the mouse or the host does: a whole new text, the caret left
// outside the text, a selection anywhere (also between the two characters
// of a line break).

#include "ReferenzMemo.h"
#include "Tastendruck.h"

#include <random>
#include <string>

struct TZufallsAktion {
  enum class TArt { Tasten, NeuerText, CaretDraussen, Auswahl };
  TArt Art = TArt::Tasten;
  std::vector<TTastenEreignis> Tasten;
  AnsiString Text;
  int X = 0, Y = 0;
  std::int64_t SelStart = 0, SelLength = 0;
  bool SelBackward = false;
};

class TZufallsTasten {
 public:
  explicit TZufallsTasten(unsigned seed) : rng_(seed) {}

  // `laenge`: the length of the whole text now.
  TZufallsAktion Naechste(std::int64_t laenge) {
    TZufallsAktion a;
    const int wurf = Zahl(1000);
    if (wurf < 6) {
      a.Art = TZufallsAktion::TArt::NeuerText;
      a.Text = Zahl(2) == 0 ? ZufallsText() : LangerText();
      return a;
    }
    if (wurf < 14) {
      a.Art = TZufallsAktion::TArt::CaretDraussen;
      a.X = Zahl(30) - 5;
      a.Y = Zahl(30) - 5;
      return a;
    }
    if (wurf < 30) {
      a.Art = TZufallsAktion::TArt::Auswahl;
      a.SelStart = laenge > 0 ? Zahl(static_cast<int>(laenge)) : 0;
      a.SelLength = Zahl(8) == 0 ? Zahl(3000) : Zahl(12);
      a.SelBackward = Zahl(2) == 0;
      return a;
    }
    if (wurf < 110) {
      // A modifier pressed or released.
      const bool shift = Zahl(2) == 0;
      bool& gehalten = shift ? mod_.Shift : mod_.Ctrl;
      gehalten = !gehalten;
      a.Tasten.push_back({gehalten ? TEreignisArt::Runter : TEreignisArt::Hoch, shift ? VK_SHIFT : VK_CONTROL, mod_});
      return a;
    }
    if (wurf < 150) {
      // AltGr: a key with Ctrl+Alt, with the layout's character or none.
      static const int tasten[] = {'Q', 'E', '7', '8', '9', '0', '2', 'C', 'X', 'M', 0xDB, 0xDC, 'B', 'V', 'Z'};
      const int key = tasten[Zahl(15)];
      TModifikatoren m{mod_.Shift, true, true};
      const int art = Zahl(3);
      const int zeichen = art == 0 ? -1 : art == 1 ? ('!' + Zahl(90)) : 160 + Zahl(96);
      a.Tasten = Druck(key, m, zeichen);
      return a;
    }
    static const int tasten[] = {
        'A', 'B', 'C', 'D', 'E', 'V', 'X', 'Z', 'Z', '1', '3', '5', VK_SPACE, VK_SPACE, VK_RETURN, VK_RETURN,
        VK_TAB, VK_BACK, VK_BACK, VK_BACK, VK_DELETE, VK_DELETE, VK_LEFT, VK_LEFT, VK_RIGHT, VK_RIGHT, VK_UP,
        VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_ESCAPE, VK_INSERT, 0xBA, 0xBA, 0xBA};
    const int key = tasten[Zahl(static_cast<int>(std::size(tasten)))];
    int zeichen = -2;
    if (key == 0xBA && !mod_.Ctrl) zeichen = static_cast<unsigned char>("().#;:-_$\xE4\xA7~"[Zahl(13)]);
    a.Tasten = Druck(key, mod_, zeichen);
    return a;
  }

  AnsiString ZufallsText() {
    static const char* teile[] = {"ab", "c", " ", "  ", "(#ZU", ".", "x;y", "\r\n", "\r\n", "\r", "\n", "\xE4\xF6",
                                  "\t", "12"};
    AnsiString t;
    const int n = Zahl(40);
    for (int i = 0; i < n; ++i) t += teile[Zahl(14)];
    return t;
  }

  // Some hundred lines, so that the text spans many chunks of the store.
  AnsiString LangerText() {
    AnsiString t;
    const int zeilen = 150 + Zahl(300);
    for (int i = 0; i < zeilen; ++i) {
      const int n = Zahl(8) == 0 ? Zahl(200) : Zahl(30);
      // A zero byte now and then: text is bytes.
      for (int k = 0; k < n; ++k) t += std::string_view("ab cd(#e).;\xE4\0", 13)[static_cast<std::size_t>(Zahl(13))];
      t += Zahl(10) == 0 ? "\n" : "\r\n";
    }
    return t;
  }

  int Zahl(int grenze) { return static_cast<int>(rng_() % static_cast<unsigned>(grenze)); }

 private:
  std::mt19937 rng_;
  TModifikatoren mod_;
};
