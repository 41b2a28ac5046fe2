#pragma once
// Whether the key-down a control is handling is followed at once by the
// character it types.
//
// The window system delivers a typing key as WM_KEYDOWN and then, with
// nothing in between, the WM_CHAR of that key to the same control. A control
// that repaints after each of the two may leave the key-down's repaint to the
// character's and so paint once per stroke. Whoever delivers the messages
// (the window bridge, or a test driver that sends them itself) announces the
// character for the time the key-down is handled.

class TControl;

// True while a key-down is being delivered to `target` and its WM_CHAR comes
// right after it.
bool CharacterFollows(const TControl* target);

// Announces, for its own lifetime, that the key-down now delivered to
// `target` is followed by its character. Announcements nest: a key-down
// handled inside another one's handling announces its own.
class TCharacterFollows {
 public:
  explicit TCharacterFollows(const TControl* target);
  ~TCharacterFollows();
  TCharacterFollows(const TCharacterFollows&) = delete;
  TCharacterFollows& operator=(const TCharacterFollows&) = delete;

 private:
  const TControl* previous_;
};
