#pragma once
// Key strokes for the editor as the window system delivers them: a key-down,
// perhaps the character it types, a key-up, each with the state of Shift,
// Ctrl and Alt at that moment. Tests and benchmarks feed the same strokes to
// the plain literal model and to the real editor (TTastenEmpfaenger).

#include "AnsiString.h"
#include "VirtualKeys.h"

#include <string_view>
#include <vector>

struct TModifikatoren {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

enum class TEreignisArt { Runter, Zeichen, Hoch };

struct TTastenEreignis {
  TEreignisArt Art = TEreignisArt::Runter;
  int Code = 0;  // virtual key, or the character (0..255)
  TModifikatoren Mod;
};

// Whatever takes key messages: the literal model, the control, the text
// logic behind a fake window.
class TTastenEmpfaenger {
 public:
  virtual ~TTastenEmpfaenger() = default;
  virtual void Runter(int key, TModifikatoren mod) = 0;
  virtual void Zeichen(unsigned char ch, TModifikatoren mod) = 0;
  virtual void Hoch(int key, TModifikatoren mod) = 0;
  // Told before a key-down of a sequence whether its character comes right
  // after it, as the window system knows when it delivers a stroke.
  virtual void ZeichenFolgt(bool folgt) { (void)folgt; }

  void Senden(const TTastenEreignis& e) {
    switch (e.Art) {
      case TEreignisArt::Runter: Runter(e.Code, e.Mod); break;
      case TEreignisArt::Zeichen: Zeichen(static_cast<unsigned char>(e.Code), e.Mod); break;
      case TEreignisArt::Hoch: Hoch(e.Code, e.Mod); break;
    }
  }
  void Senden(const std::vector<TTastenEreignis>& folge) {
    for (std::size_t i = 0; i < folge.size(); ++i) {
      if (folge[i].Art == TEreignisArt::Runter)
        ZeichenFolgt(i + 1 < folge.size() && folge[i + 1].Art == TEreignisArt::Zeichen);
      Senden(folge[i]);
    }
  }
};

// The character a key types on the old system with a plain layout, or -1:
// letters (lower case, upper case with Shift), digits, space, Enter (13),
// Tab, Backspace (8), Escape (27); with Ctrl a letter gives its control
// code (Ctrl+A = 1), and Ctrl+Alt nothing.
inline int GetipptesZeichen(int key, TModifikatoren mod) {
  if (mod.Ctrl && mod.Alt) return -1;
  if (key >= 'A' && key <= 'Z') return mod.Ctrl ? key - 'A' + 1 : mod.Shift ? key : key - 'A' + 'a';
  if (mod.Ctrl) return key == VK_BACK ? 127 : -1;
  if (key >= '0' && key <= '9') return key;
  switch (key) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_TAB: return '\t';
    case VK_BACK: return 8;
    case VK_ESCAPE: return 27;
    default: return -1;
  }
}

// One stroke: key-down, the typed character if there is one, key-up.
inline std::vector<TTastenEreignis> Druck(int key, TModifikatoren mod = {}, int zeichen = -2) {
  if (zeichen == -2) zeichen = GetipptesZeichen(key, mod);
  std::vector<TTastenEreignis> folge{{TEreignisArt::Runter, key, mod}};
  if (zeichen >= 0) folge.push_back({TEreignisArt::Zeichen, zeichen, mod});
  folge.push_back({TEreignisArt::Hoch, key, mod});
  return folge;
}

// Typing a text character by character; characters without a key of their
// own come from a punctuation key (VK_OEM_1), which no command uses.
inline std::vector<TTastenEreignis> Tippen(std::string_view text) {
  std::vector<TTastenEreignis> folge;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    int key = 0xBA;
    TModifikatoren mod;
    if (u >= 'a' && u <= 'z') {
      key = u - 'a' + 'A';
    } else if (u >= 'A' && u <= 'Z') {
      key = u;
      mod.Shift = true;
    } else if (u >= '0' && u <= '9') {
      key = u;
    } else if (u == ' ') {
      key = VK_SPACE;
    } else if (u == '\r') {
      key = VK_RETURN;
    } else if (u == '\t') {
      key = VK_TAB;
    }
    const auto druck = Druck(key, mod, u);
    folge.insert(folge.end(), druck.begin(), druck.end());
  }
  return folge;
}
