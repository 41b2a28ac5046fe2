// Keys arrive as the old window system delivered them, whatever the keyboard
// layout: key events with the window system's own key (X11 keysym and
// keycode) as Qt hands them over, sent through a control's widget, and the
// messages its window procedure sees.

#include "Controls.h"
#include "Forms.h"
#include "QtInput.h"
#include "WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the key messages as text: "down 51", "sysdown 70 alt", "char 35".
class TKeyRecorder : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // Key and character messages in order of arrival, with virtual keys and character bytes in
  // decimal. The table test clears it before the press and before the release.
  std::vector<std::string> seen;
  // The lParam of key-down and key-up messages. WM_CHAR adds nothing here, so a press, a repeat
  // and a release give three entries for a typing key as well as for an arrow.
  std::vector<LPARAM> keyData;

  void WndProc(TMessage& m) override {
    // The suffix comes from the message's data, not from its kind: Ctrl+Alt+C arrives as
    // WM_KEYDOWN and still reads "down 67 alt", while F10 is a WM_SYSKEYDOWN without it.
    const bool alt = m.LParam & KF_ALTDOWN_BIT;
    auto note = [&](const char* name) {
      seen.push_back(std::string(name) + " " + std::to_string(m.WParam) + (alt ? " alt" : ""));
      keyData.push_back(m.LParam);
    };
    switch (m.Msg) {
      // Claims all keys, arrows and Tab included, so that none is used up for moving between
      // controls. Returning at once keeps the inherited procedure from replacing the answer.
      case WM_GETDLGCODE: m.Result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB; return;
      case WM_KEYDOWN: note("down"); break;
      case WM_KEYUP: note("up"); break;
      case WM_SYSKEYDOWN: note("sysdown"); break;
      case WM_SYSKEYUP: note("sysup"); break;
      case WM_CHAR: seen.push_back("char " + std::to_string(m.WParam)); break;
      default: break;
    }
    TCustomControl::WndProc(m);
  }
};

// One key as the X11 window system reports it.
struct NativeKey {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  // The physical key, whatever the layout: 24 types @, a or й in the cases below. Where this and
  // the keysym are both zero, the Qt key has to do.
  quint32 keycode;
  quint32 keysym;
  // Text alone does not decide whether a WM_CHAR follows: Delete brings \x7f and Ctrl+Shift+3
  // brings #, and neither is expected to type.
  QString text;
};

// Sends Qt key events straight to the recorder's widget, so the form need not be shown or have the
// focus.
class KeyTranslation : public testing::Test {
 protected:
  KeyTranslation() {
    form = new TForm(nullptr);
    control = new TKeyRecorder(form);
    control->SetParent(form);
    control->SetBounds(0, 0, 50, 40);
  }
  ~KeyTranslation() override { TObject::Free(form); }

  // sendEvent delivers before it returns, so the messages are in the recorder's lists by the next
  // line of the test. The zero is the native modifier mask; modifiers are given in Qt's form
  // alone.
  void Press(const NativeKey& k, bool autoRepeat = false) {
    QKeyEvent e(QEvent::KeyPress, k.qtKey, k.modifiers, k.keycode, k.keysym, 0, k.text, autoRepeat);
    QApplication::sendEvent(WidgetOf(control), &e);
  }
  void Release(const NativeKey& k) {
    QKeyEvent e(QEvent::KeyRelease, k.qtKey, k.modifiers, k.keycode, k.keysym, 0, k.text);
    QApplication::sendEvent(WidgetOf(control), &e);
  }

  TForm* form;
  TKeyRecorder* control;
};

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kAlt = Qt::AltModifier;
const Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// Builds a string from one UTF-16 unit, so characters such as the euro sign do not depend on how a
// narrow literal is decoded.
QString Char(char16_t c) { return QString(QChar(c)); }

TEST_F(KeyTranslation, EveryKeyArrivesAsItsVirtualKeyWithTheCharacterItTypes) {
  struct Case {
    const char* name;
    NativeKey key;
    std::vector<std::string> pressed;  // messages of the press
    std::string released;              // the message of the release
  };
  // A Latin letter decides the virtual key, otherwise the key's place does: keycode 24 gives 65
  // when it types a, but 81, the code of Q, when it types @ or й. Characters come as Windows-1252
  // bytes: the euro sign U+20AC is 128, ä is 228, and й has no byte there, so no WM_CHAR follows.
  const std::vector<Case> cases = {
      {"a letter", {Qt::Key_A, kNone, 38, 'a', "a"}, {"down 65", "char 97"}, "up 65"},
      {"a letter with Shift", {Qt::Key_A, kShift, 38, 'A', "A"}, {"down 65", "char 65"}, "up 65"},
      {"Shift+3 types #, on the key 3", {Qt::Key_NumberSign, kShift, 12, '#', "#"}, {"down 51", "char 35"}, "up 51"},
      {"Ctrl+Shift+3 is the key 3 and types nothing", {Qt::Key_NumberSign, kCtrl | kShift, 12, '#', "#"}, {"down 51"},
       "up 51"},
      {"Ctrl+C types its control character", {Qt::Key_C, kCtrl, 54, 'c', "\x03"}, {"down 67", "char 3"}, "up 67"},
      {"Ctrl+Alt+C is a key-down with Alt, no system key, no character",
       {Qt::Key_C, kCtrl | kAlt, 54, 'c', "\x03"},
       {"down 67 alt"},
       "up 67 alt"},
      {"Ctrl+Alt+Q typing the layout's @ delivers it once",
       {Qt::Key_At, kCtrl | kAlt, 24, '@', "@"},
       {"down 81 alt", "char 64"},
       "up 81 alt"},
      {"Alt+F is a system key without a character", {Qt::Key_F, kAlt, 41, 'f', "f"}, {"sysdown 70 alt"}, "sysup 70 alt"},
      {"F9", {Qt::Key_F9, kNone, 75, 0xFFC6, ""}, {"down 120"}, "up 120"},
      {"F10 is a system key", {Qt::Key_F10, kNone, 76, 0xFFC7, ""}, {"sysdown 121"}, "sysup 121"},
      {"Left", {Qt::Key_Left, kNone, 113, 0xFF51, ""}, {"down 37"}, "up 37"},
      {"Up", {Qt::Key_Up, kNone, 111, 0xFF52, ""}, {"down 38"}, "up 38"},
      {"Right", {Qt::Key_Right, kNone, 114, 0xFF53, ""}, {"down 39"}, "up 39"},
      {"Down with Shift", {Qt::Key_Down, kShift, 116, 0xFF54, ""}, {"down 40"}, "up 40"},
      {"Shift+Tab", {Qt::Key_Backtab, kShift, 23, 0xFE20, ""}, {"down 9"}, "up 9"},
      {"Return", {Qt::Key_Return, kNone, 36, 0xFF0D, "\r"}, {"down 13", "char 13"}, "up 13"},
      {"Ctrl+Return types a line feed", {Qt::Key_Return, kCtrl, 36, 0xFF0D, "\r"}, {"down 13", "char 10"}, "up 13"},
      {"Escape", {Qt::Key_Escape, kNone, 9, 0xFF1B, "\x1b"}, {"down 27", "char 27"}, "up 27"},
      {"Delete types nothing", {Qt::Key_Delete, kNone, 119, 0xFFFF, "\x7f"}, {"down 46"}, "up 46"},
      {"a bracket key Qt's names do not cover", {Qt::Key_BracketLeft, kNone, 34, '[', "["}, {"down 219", "char 91"},
       "up 219"},
      {"German: AltGr+Q types @ once", {Qt::Key_At, kNone, 24, '@', "@"}, {"down 81", "char 64"}, "up 81"},
      {"German: AltGr+E types the euro sign", {0x20AC, kNone, 26, 0x20AC, Char(0x20AC)}, {"down 69", "char 128"}, "up 69"},
      {"German: the key right of L types ä", {Qt::Key_Adiaeresis, kNone, 48, 0xE4, Char(0xE4)}, {"down 222", "char 228"},
       "up 222"},
      {"German: the key right of the left Shift", {Qt::Key_Less, kNone, 94, '<', "<"}, {"down 226", "char 60"}, "up 226"},
      {"German: Z and Y by their letters", {Qt::Key_Z, kNone, 29, 'z', "z"}, {"down 90", "char 122"}, "up 90"},
      {"French: the top row is digits", {Qt::Key_Ampersand, kNone, 10, '&', "&"}, {"down 49", "char 38"}, "up 49"},
      {"French: A where US has Q", {Qt::Key_A, kNone, 24, 'a', "a"}, {"down 65", "char 97"}, "up 65"},
      {"Russian: a letter outside Windows-1252 by its place", {0x0439, kNone, 24, 0x6CA, Char(0x0439)}, {"down 81"},
       "up 81"},
      {"keypad 7 with Num Lock", {Qt::Key_7, kKeypad, 79, 0xFFB7, "7"}, {"down 103", "char 55"}, "up 103"},
      {"keypad 7 without Num Lock", {Qt::Key_Home, kKeypad, 79, 0xFF95, ""}, {"down 36"}, "up 36"},
      {"keypad Enter", {Qt::Key_Enter, kKeypad, 104, 0xFF8D, "\r"}, {"down 13", "char 13"}, "up 13"},
      {"AltGr itself", {Qt::Key_AltGr, kNone, 108, 0xFE03, ""}, {"down 18"}, "up 18"},
      {"a key without a code (mute)", {Qt::Key_VolumeMute, kNone, 121, 0x1008FF12, ""}, {"down 255"}, "up 255"},
      {"a key Qt does not know at all", {Qt::Key_unknown, kNone, 250, 0x10081234, ""}, {"down 255"}, "up 255"},
      {"a key put on a spare keycode for a missing character", {Qt::Key_5, kNone, 255, '5', "5"}, {"down 53", "char 53"},
       "up 53"},
      {"an event made up without the window system's key", {Qt::Key_B, kNone, 0, 0, "b"}, {"down 66", "char 98"},
       "up 66"},
  };
  for (const Case& c : cases) {
    control->seen.clear();
    Press(c.key);
    EXPECT_EQ(control->seen, c.pressed) << c.name;
    control->seen.clear();
    Release(c.key);
    EXPECT_EQ(control->seen, std::vector<std::string>{c.released}) << c.name;
  }
}

// An X11 keycode is usually the Linux key code plus 8. For a, 38 - 8 = 30 = 0x1E, and for keypad
// 4, 83 - 8 = 75 = 0x4B, which are also the scan codes. Left (113) and right Ctrl (105) break this
// pattern: Left shares 0x4B with keypad 4, and the extended bit tells them apart.
TEST_F(KeyTranslation, TheKeyDataCarriesScanCodeExtendedBitRepeatAndRelease) {
  struct Case {
    const char* name;
    NativeKey key;
    int scanCode;
    bool extended;
  };
  const std::vector<Case> cases = {
      {"a", {Qt::Key_A, kNone, 38, 'a', "a"}, 0x1E, false},
      {"keypad 4", {Qt::Key_4, kKeypad, 83, 0xFFB4, "4"}, 0x4B, false},
      {"Left", {Qt::Key_Left, kNone, 113, 0xFF51, ""}, 0x4B, true},
      {"right Ctrl", {Qt::Key_Control, kCtrl, 105, 0xFFE4, ""}, 0x1D, true},
  };
  constexpr LPARAM kExtendedBit = LPARAM(1) << 24;
  for (const Case& c : cases) {
    control->keyData.clear();
    Press(c.key);
    Press(c.key, true);
    Release(c.key);
    ASSERT_EQ(control->keyData.size(), 3u) << c.name;
    for (LPARAM data : control->keyData) {
      // Bits 16 to 23 hold the scan code. The low word holds the repeat count, still 1 for a held
      // key because the repeat is a message of its own.
      EXPECT_EQ((data >> 16) & 0xFF, c.scanCode) << c.name;
      EXPECT_EQ((data & kExtendedBit) != 0, c.extended) << c.name;
      EXPECT_EQ(data & 0xFFFF, 1) << c.name << ": one stroke each";
    }
    // KF_REPEAT_BIT tells that the key was down before the message, KF_UP_BIT that it is being
    // released. A release has both, because the key was down until then.
    EXPECT_EQ(control->keyData[0] & (KF_REPEAT_BIT | KF_UP_BIT), 0) << c.name << ": first press";
    EXPECT_EQ(control->keyData[1] & (KF_REPEAT_BIT | KF_UP_BIT), KF_REPEAT_BIT) << c.name << ": held down";
    EXPECT_EQ(control->keyData[2] & (KF_REPEAT_BIT | KF_UP_BIT), KF_REPEAT_BIT | KF_UP_BIT) << c.name << ": release";
  }
}

TEST_F(KeyTranslation, TheKeyEventsFireWithTheVirtualKeyAndTheCharacterAfterIt) {
  // What a program sees: OnKeyDown with the key '3' and Ctrl+Shift, no
  // OnKeyPress, OnKeyUp with the same key.
  std::vector<std::string> events;
  // The shift state the handlers get comes from this reader, not from the Qt event. The high bit
  // of the result means that the key is down. The previous reader is kept because the setting
  // would outlive the test.
  const KeyStateReader old = SetKeyStateReader([](int vk) -> short {
    return vk == VK_CONTROL || vk == VK_SHIFT ? static_cast<short>(0x8000) : 0;
  });
  control->OnKeyDown = [&](TObject*, Word& key, TShiftState shift) {
    events.push_back("keydown " + std::to_string(key) + (shift.Contains(ssCtrl) ? " ctrl" : "") +
                     (shift.Contains(ssShift) ? " shift" : "") + (shift.Contains(ssAlt) ? " alt" : ""));
  };
  control->OnKeyPress = [&](TObject*, char& key) { events.push_back(std::string("keypress ") + key); };
  control->OnKeyUp = [&](TObject*, Word& key, TShiftState) { events.push_back("keyup " + std::to_string(key)); };
  const NativeKey ctrlShift3{Qt::Key_NumberSign, kCtrl | kShift, 12, '#', "#"};
  Press(ctrlShift3);
  Release(ctrlShift3);
  // The reader now reports nothing held, though the next event carries Qt's Shift: the handler
  // sees "keydown 51" without shift, while # still arrives as a character.
  SetKeyStateReader([](int) -> short { return 0; });
  const NativeKey hash{Qt::Key_NumberSign, kShift, 12, '#', "#"};
  Press(hash);
  Release(hash);
  SetKeyStateReader(old);
  EXPECT_EQ(events, (std::vector<std::string>{"keydown 51 ctrl shift", "keyup 51", "keydown 51", "keypress #",
                                              "keyup 51"}));
}

}  // namespace
