/*
 * Works out the virtual key, scan code, message number, key data and character that belong to one
 * Qt key event. FactsOf settles the key, asking the layout's keysym first, then the key's place,
 * then Qt's own key code. TranslateKeyEvent packs these facts into a message and, for presses,
 * passes the settled key to CharacterOf. VirtualKeyOf takes the same path through FactsOf, so both
 * entry points agree on the key. No state is kept between events: a result depends on its event
 * alone.
 */
#include "KeyTranslation.h"

#include "QtConvert.h"
#include "VirtualKeys.h"

#include <QKeyEvent>

#include <array>
#include <cstdint>

namespace {

// --- the window system's key ---------------------------------------------------
// On X11 the event carries the keysym (what the layout makes of the key, with
// Shift and AltGr applied) and the keycode (the key's place: the Linux input
// code plus 8).

constexpr std::uint32_t kFirstKeycode = 8;

// What the place alone tells. A virtualKey of 0 means that the place names no key; FactsOf then
// tries its other sources.
struct PlacedKey {
  int virtualKey;
  // Windows scan code (set 1) and whether it is an extended key.
  int scanCode;
  bool extended;
};

// Keys of the main block by their Linux input code, as a US keyboard labels
// them; 0 where the place has no key of its own.
PlacedKey KeyAtPlace(std::uint32_t inputCode) {
  struct Entry {
    std::uint32_t code;
    int vk;
  };
  static constexpr Entry kMainBlock[] = {
      {1, VK_ESCAPE},       {2, '1'},           {3, '2'},           {4, '3'},
      {5, '4'},             {6, '5'},           {7, '6'},           {8, '7'},
      {9, '8'},             {10, '9'},          {11, '0'},          {12, VK_OEM_MINUS},
      {13, VK_OEM_PLUS},    {14, VK_BACK},      {15, VK_TAB},       {16, 'Q'},
      {17, 'W'},            {18, 'E'},          {19, 'R'},          {20, 'T'},
      {21, 'Y'},            {22, 'U'},          {23, 'I'},          {24, 'O'},
      {25, 'P'},            {26, VK_OEM_4},     {27, VK_OEM_6},     {28, VK_RETURN},
      {29, VK_CONTROL},     {30, 'A'},          {31, 'S'},          {32, 'D'},
      {33, 'F'},            {34, 'G'},          {35, 'H'},          {36, 'J'},
      {37, 'K'},            {38, 'L'},          {39, VK_OEM_1},     {40, VK_OEM_7},
      {41, VK_OEM_3},       {42, VK_SHIFT},     {43, VK_OEM_5},     {44, 'Z'},
      {45, 'X'},            {46, 'C'},          {47, 'V'},          {48, 'B'},
      {49, 'N'},            {50, 'M'},          {51, VK_OEM_COMMA}, {52, VK_OEM_PERIOD},
      {53, VK_OEM_2},       {54, VK_SHIFT},     {55, VK_MULTIPLY},  {56, VK_MENU},
      {57, VK_SPACE},       {58, VK_CAPITAL},   {59, VK_F1},        {60, VK_F2},
      {61, VK_F3},          {62, VK_F4},        {63, VK_F5},        {64, VK_F6},
      {65, VK_F7},          {66, VK_F8},        {67, VK_F9},        {68, VK_F10},
      {69, VK_NUMLOCK},     {70, VK_SCROLL},    {71, VK_NUMPAD0 + 7}, {72, VK_NUMPAD0 + 8},
      {73, VK_NUMPAD0 + 9}, {74, VK_SUBTRACT},  {75, VK_NUMPAD0 + 4}, {76, VK_NUMPAD0 + 5},
      {77, VK_NUMPAD0 + 6}, {78, VK_ADD},       {79, VK_NUMPAD0 + 1}, {80, VK_NUMPAD0 + 2},
      {81, VK_NUMPAD0 + 3}, {82, VK_NUMPAD0},   {83, VK_DECIMAL},   {86, VK_OEM_102},
      {87, VK_F11},         {88, VK_F12},
  };
  // Keys that the old keyboard reached with an extra prefix byte.
  struct ExtendedEntry {
    std::uint32_t code;
    int vk;
    int scanCode;
  };
  // Here the input code differs from the scan code, so both are listed. The keypad's Enter, input
  // code 96, has scan code 0x1C = 28, the same as the main Enter; the extended flag tells the two
  // apart.
  static constexpr ExtendedEntry kExtended[] = {
      {96, VK_RETURN, 0x1C},  {97, VK_CONTROL, 0x1D}, {98, VK_DIVIDE, 0x35}, {99, VK_SNAPSHOT, 0x37},
      {100, VK_MENU, 0x38},   {102, VK_HOME, 0x47},   {103, VK_UP, 0x48},    {104, VK_PRIOR, 0x49},
      {105, VK_LEFT, 0x4B},   {106, VK_RIGHT, 0x4D},  {107, VK_END, 0x4F},   {108, VK_DOWN, 0x50},
      {109, VK_NEXT, 0x51},   {110, VK_INSERT, 0x52}, {111, VK_DELETE, 0x53}, {119, VK_PAUSE, 0x45},
      {125, VK_LWIN, 0x5B},   {126, VK_RWIN, 0x5C},   {127, VK_APPS, 0x5D},
  };
  // In this block the Linux input code and the set 1 scan code are the same number, which is why
  // the table has no scan codes: input code 30 gives 'A' with scan code 30.
  for (const Entry& e : kMainBlock)
    if (e.code == inputCode) return PlacedKey{e.vk, static_cast<int>(inputCode), false};
  for (const ExtendedEntry& e : kExtended)
    if (e.code == inputCode) return PlacedKey{e.vk, e.scanCode, true};
  // F13 to F24 follow VK_F12 without a gap: 183 gives VK_F12 + 1 and 194 gives VK_F12 + 12. They
  // get scan code 0.
  if (inputCode >= 183 && inputCode <= 194) return PlacedKey{VK_F12 + 1 + static_cast<int>(inputCode - 183), 0, false};
  // An unlisted place still reports its code as the scan code if that fits the eight bits the key
  // data has for it: 200 stays 200, 300 becomes 0.
  return PlacedKey{0, inputCode <= 0xFF ? static_cast<int>(inputCode) : 0, false};
}

// Keysyms that name a key rather than a character: function, cursor, keypad
// and modifier keys. 0 for the others.
int KeyOfSpecialKeysym(std::uint32_t keysym) {
  // Keysyms and virtual keys run in step here: 0xFFC9 lies 11 above 0xFFBE and gives VK_F1 + 11,
  // which is VK_F12.
  if (keysym >= 0xFFBE && keysym <= 0xFFD5) return VK_F1 + static_cast<int>(keysym - 0xFFBE);  // F1..F24
  // The layout has already applied Num Lock to the keysym. The keypad's 7 comes as 0xFFB7 with Num
  // Lock on and gives VK_NUMPAD0 + 7; with it off it comes as 0xFF95 and gives VK_HOME in the
  // switch below.
  if (keysym >= 0xFFB0 && keysym <= 0xFFB9) return VK_NUMPAD0 + static_cast<int>(keysym - 0xFFB0);
  switch (keysym) {
    case 0xFF08: return VK_BACK;
    case 0xFF09:
    case 0xFE20: return VK_TAB;  // Tab, and Shift+Tab
    case 0xFF0B: return VK_CLEAR;
    case 0xFF0D: return VK_RETURN;
    case 0xFF13: return VK_PAUSE;
    case 0xFF14: return VK_SCROLL;
    case 0xFF1B: return VK_ESCAPE;
    case 0xFF50:
    case 0xFF95: return VK_HOME;
    case 0xFF51:
    case 0xFF96: return VK_LEFT;
    case 0xFF52:
    case 0xFF97: return VK_UP;
    case 0xFF53:
    case 0xFF98: return VK_RIGHT;
    case 0xFF54:
    case 0xFF99: return VK_DOWN;
    case 0xFF55:
    case 0xFF9A: return VK_PRIOR;
    case 0xFF56:
    case 0xFF9B: return VK_NEXT;
    case 0xFF57:
    case 0xFF9C: return VK_END;
    case 0xFF9D: return VK_CLEAR;  // the keypad's 5 without Num Lock
    case 0xFF61: return VK_SNAPSHOT;
    case 0xFF63:
    case 0xFF9E: return VK_INSERT;
    case 0xFF67: return VK_APPS;
    case 0xFF7F: return VK_NUMLOCK;
    case 0xFF8D: return VK_RETURN;  // keypad Enter
    case 0xFFAA: return VK_MULTIPLY;
    case 0xFFAB: return VK_ADD;
    case 0xFFAC: return VK_SEPARATOR;
    case 0xFFAD: return VK_SUBTRACT;
    case 0xFFAE: return VK_DECIMAL;
    case 0xFFAF: return VK_DIVIDE;
    case 0xFFE1:
    case 0xFFE2: return VK_SHIFT;
    case 0xFFE3:
    case 0xFFE4: return VK_CONTROL;
    case 0xFFE5: return VK_CAPITAL;
    case 0xFFE7:
    case 0xFFE8:
    case 0xFFE9:
    case 0xFFEA:
    case 0xFE03: return VK_MENU;  // Meta, Alt, AltGr
    case 0xFFEB: return VK_LWIN;
    case 0xFFEC: return VK_RWIN;
    case 0xFF9F:
    case 0xFFFF: return VK_DELETE;
    case 0x0020: return VK_SPACE;
    default: return 0;
  }
}

// A Latin letter keysym as its virtual key ('A'..'Z'), else 0.
int LetterOfKeysym(std::uint32_t keysym) {
  // Both cases give the capital, so Shift and Caps Lock make no difference. A letter beyond A to
  // Z, such as 0xE4, gives 0 and is then named by its place.
  if (keysym >= 'A' && keysym <= 'Z') return static_cast<int>(keysym);
  if (keysym >= 'a' && keysym <= 'z') return static_cast<int>(keysym - 'a' + 'A');
  return 0;
}

// --- Qt's key, for events without the window system's key ---------------------------

int KeyOfQtKey(const QKeyEvent& e) {
  const int key = e.key();
  // Qt uses one key code for a digit or sign on the main block and on the keypad; this modifier
  // alone separates them. Key_5 gives VK_NUMPAD0 + 5 with it and '5' without.
  const bool keypad = e.modifiers() & Qt::KeypadModifier;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Menu: return VK_APPS;
    // Off the keypad, * and + give the same virtual key, because a German keyboard has them on one
    // key.
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : VK_OEM_PLUS;
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : VK_OEM_2;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Semicolon: return VK_OEM_1;
    // On a German keyboard # and ' share a key, so both give one virtual key. The umlauts and the
    // sharp s below also have the virtual keys of that layout.
    case Qt::Key_Apostrophe:
    case Qt::Key_NumberSign: return VK_OEM_2;
    case Qt::Key_Adiaeresis: return VK_OEM_7;
    case Qt::Key_Odiaeresis: return VK_OEM_3;
    case Qt::Key_Udiaeresis: return VK_OEM_1;
    case Qt::Key_ssharp: return VK_OEM_4;
    case Qt::Key_Less:
    case Qt::Key_Greater: return VK_OEM_102;
    default: return 0;
  }
}

// --- the message -----------------------------------------------------------------

struct KeyFacts {
  int virtualKey = 0;
  int scanCode = 0;
  bool extended = false;
};

// The first source that gives a key wins, so the order matters. Letters go by keysym before place:
// on a German layout the key at input code 21 types 'z' and becomes 'Z', though the table of
// places says 'Y'. Digits go by place: Shift+3 on a US layout has the keysym of '#', which matches
// no step before the place, and input code 4 gives '3'.
KeyFacts FactsOf(const QKeyEvent& e) {
  const std::uint32_t keysym = e.nativeVirtualKey();
  const std::uint32_t keycode = e.nativeScanCode();
  PlacedKey placed{0, 0, false};
  // An event made without a native code carries 0 here. The test keeps the unsigned subtraction
  // from wrapping round to a huge input code.
  if (keycode >= kFirstKeycode) placed = KeyAtPlace(keycode - kFirstKeycode);
  // Scan code and extended flag come from the place even when the keysym decides the virtual key.
  // The keypad's 7 without Num Lock and the Home key both become VK_HOME with scan code 71, but
  // only the Home key is extended.
  KeyFacts facts{0, placed.scanCode, placed.extended};
  if (keysym != 0) facts.virtualKey = KeyOfSpecialKeysym(keysym);
  if (!facts.virtualKey && keysym != 0) facts.virtualKey = LetterOfKeysym(keysym);
  if (!facts.virtualKey) facts.virtualKey = placed.virtualKey;
  // A key the layout names by a digit but the keyboard does not place (a
  // key made up for a character the layout lacks).
  if (!facts.virtualKey && keysym >= '0' && keysym <= '9') facts.virtualKey = static_cast<int>(keysym);
  if (!facts.virtualKey) facts.virtualKey = KeyOfQtKey(e);
  // The last resort, which keeps the promise that the virtual key is never 0.
  if (!facts.virtualKey) facts.virtualKey = VK_NOMAPPING;
  return facts;
}

// Uses the virtual key that FactsOf settled on, as well as the event's text, because with Ctrl
// held the key matters more than the text. An empty result means that no character message follows
// the key-down.
std::optional<unsigned char> CharacterOf(const QKeyEvent& e, int vk, bool ctrl, bool alt) {
  // Delete may carry the text 0x7F, which would otherwise go out as a character.
  if (vk == VK_DELETE) return std::nullopt;
  if (alt && !ctrl) return std::nullopt;  // a system character, which no control takes
  const QString text = e.text();
  // Only the first UTF-16 unit counts. c is negative both when there is no text and when
  // Windows-1252 lacks the character.
  int c = text.isEmpty() ? -1 : UnicodeToAnsiChar(text.at(0).unicode());
  const bool control = c >= 0 && (c < 0x20 || c == 0x7F);
  // Letters with Ctrl go by virtual key, so the result does not depend on the text Qt supplies:
  // Ctrl+C is 'C' - 'A' + 1 = 3.
  if (ctrl && !alt) {
    // The control characters, as the old system typed them.
    if (vk >= 'A' && vk <= 'Z') return static_cast<unsigned char>(vk - 'A' + 1);
    if (vk == VK_RETURN) return static_cast<unsigned char>('\n');
    if (vk == VK_BACK) return static_cast<unsigned char>(0x7F);
    if (vk == VK_SPACE) return static_cast<unsigned char>(' ');
    // Other keys pass on a control character found in their text, such as 27 from the key
    // VK_OEM_4. Ctrl+Tab and Ctrl+Escape give none.
    if (control && c != 0 && vk != VK_TAB && vk != VK_ESCAPE) return static_cast<unsigned char>(c);
    return std::nullopt;
  }
  // Drops the negative "no character" value and also a NUL.
  if (c <= 0) return std::nullopt;
  if (ctrl && alt) {
    // Only a character of the layout's AltGr level; the key's own letter or
    // digit, or its control character, is not typed.
    if (control) return std::nullopt;
    // Letter keys have capitals as virtual keys, so the character is raised before comparing. 'q'
    // on the key 'Q' matches and is dropped; '@' on that key differs and is typed.
    const int upper = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    if (upper == vk) return std::nullopt;
  }
  return static_cast<unsigned char>(c);
}

}  // namespace

int VirtualKeyOf(const QKeyEvent& event) { return FactsOf(event).virtualKey; }

KeyMessages TranslateKeyEvent(const QKeyEvent& e) {
  const KeyFacts facts = FactsOf(e);
  const bool up = e.type() == QEvent::KeyRelease;
  const bool ctrl = e.modifiers() & Qt::ControlModifier;
  const bool alt = e.modifiers() & Qt::AltModifier;
  KeyMessages m;
  m.virtualKey = facts.virtualKey;
  // F10 counts as a system key even without Alt, but Ctrl turns both cases back into ordinary
  // keys.
  const bool system = (alt && !ctrl) || (facts.virtualKey == VK_F10 && !ctrl);
  m.keyMessage = up ? (system ? WM_SYSKEYUP : WM_KEYUP) : (system ? WM_SYSKEYDOWN : WM_KEYDOWN);
  // The lowest bits hold a repeat count of 1 and bits 16 to 23 the scan code; bit 24 marks an
  // extended key. A plain 'A' with scan code 0x1E gives 0x001E0001, the Home key with 0x47 gives
  // 0x01470001.
  LPARAM data = 1 | (static_cast<LPARAM>(facts.scanCode & 0xFF) << 16);
  if (facts.extended) data |= LPARAM(1) << 24;
  if (alt) data |= KF_ALTDOWN_BIT;
  // The repeat bit says that the key was already down before this message. That holds for every
  // release, but for a press only when it is an auto-repeat.
  if (up) data |= KF_REPEAT_BIT | KF_UP_BIT;
  else if (e.isAutoRepeat()) data |= KF_REPEAT_BIT;
  m.keyData = data;
  if (!up) m.character = CharacterOf(e, facts.virtualKey, ctrl, alt);
  return m;
}
