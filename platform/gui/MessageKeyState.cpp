/*
 * Answers key state queries from an installed reader or, without one, from the modifiers and mouse
 * buttons Qt last saw in its events.
 */
#include "MessageKeyState.h"

#include <QGuiApplication>

namespace {

KeyStateReader& Reader() {
  static KeyStateReader reader;
  return reader;
}

// The top bit makes the short negative: -32768.
constexpr short kDown = static_cast<short>(0x8000);

short WindowSystemKeyState(int vk) {
  // Before the application object exists, everything reads as up.
  if (!QGuiApplication::instance()) return 0;
  const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
  const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
  bool down = false;
  switch (vk) {
    case VK_SHIFT: down = mods & Qt::ShiftModifier; break;
    case VK_CONTROL: down = mods & Qt::ControlModifier; break;
    case VK_MENU: down = mods & Qt::AltModifier; break;
    case VK_LBUTTON: down = buttons & Qt::LeftButton; break;
    case VK_RBUTTON: down = buttons & Qt::RightButton; break;
    case VK_MBUTTON: down = buttons & Qt::MiddleButton; break;
    default: break;
  }
  return down ? kDown : 0;
}

}  // namespace

short GetKeyState(int virtualKey) {
  if (const KeyStateReader& reader = Reader()) return reader(virtualKey);
  return WindowSystemKeyState(virtualKey);
}

KeyStateReader SetKeyStateReader(KeyStateReader reader) {
  // The old reader is moved out before the new one replaces it, so the caller can put it back
  // later.
  KeyStateReader old = std::move(Reader());
  Reader() = std::move(reader);
  return old;
}
