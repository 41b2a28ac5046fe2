#pragma once
// Drives the real control TNewColorMemo with key messages as the window
// system sends them: WM_KEYDOWN, WM_CHAR and WM_KEYUP through Perform, Alt
// in bit 29 of the key data, Shift and Ctrl through the platform's keyboard
// state, which the driver answers while it lives. A key-down sent in a
// sequence whose next message is its character announces that character,
// as the window bridge does.
//
// Header only, for tests and benchmarks that link the control.

#include "CharacterFollows.h"
#include "NewColorMemo.h"
#include "Tastendruck.h"
#include "WinUser.h"

#include <optional>

class TMemoTreiber : public TTastenEmpfaenger {
 public:
  explicit TMemoTreiber(TNewColorMemo& memo)
      : memo_(memo), alt_(SetKeyStateReader([this](int key) -> short {
          const bool unten = (key == VK_SHIFT && mod_.Shift) || (key == VK_CONTROL && mod_.Ctrl) ||
                             (key == VK_MENU && mod_.Alt);
          return unten ? static_cast<short>(0x8000) : 0;
        })) {}
  ~TMemoTreiber() override { SetKeyStateReader(std::move(alt_)); }
  TMemoTreiber(const TMemoTreiber&) = delete;
  TMemoTreiber& operator=(const TMemoTreiber&) = delete;

  void ZeichenFolgt(bool folgt) override { zeichenFolgt_ = folgt; }
  void Runter(int key, TModifikatoren mod) override {
    mod_ = mod;
    std::optional<TCharacterFollows> ansage;
    if (zeichenFolgt_) ansage.emplace(&memo_);
    zeichenFolgt_ = false;
    memo_.Perform(WM_KEYDOWN, static_cast<WPARAM>(key), Tastendaten(mod, false));
  }
  void Zeichen(unsigned char ch, TModifikatoren mod) override {
    mod_ = mod;
    memo_.Perform(WM_CHAR, ch, Tastendaten(mod, false));
  }
  void Hoch(int key, TModifikatoren mod) override {
    mod_ = mod;
    memo_.Perform(WM_KEYUP, static_cast<WPARAM>(key), Tastendaten(mod, true));
  }

 private:
  static LPARAM Tastendaten(TModifikatoren mod, bool hoch) {
    LPARAM daten = 1;  // repeat count
    if (mod.Alt) daten |= KF_ALTDOWN_BIT;
    if (hoch) daten |= KF_REPEAT_BIT | KF_UP_BIT;
    return daten;
  }

  TNewColorMemo& memo_;
  TModifikatoren mod_;
  bool zeichenFolgt_ = false;
  KeyStateReader alt_;
};
