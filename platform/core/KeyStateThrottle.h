#pragma once
// Fewer questions to the key state, for a computation that polls it in a
// tight loop (the game's search asks for three keys at every node, millions
// of times a second, and each question to the window system's key state
// reads a clock).
//
// While an object lives, the installed key state is asked only at every
// n-th query; the queries in between read as "up". A key whose last answer
// was non-zero is asked at every query until it reads as up again, so a key
// that is held is seen by each query that follows, and a press is never
// lost: the source keeps it until it is asked. The source itself is put back
// when the object goes. Without a source nothing is installed.

#include "KeyState.h"

#include <array>

class TKeyStateThrottle {
 public:
  explicit TKeyStateThrottle(unsigned every = 128) : every_(every == 0 ? 1 : every) {
    source_ = SetAsyncKeyStateProvider({});
    if (!source_) return;
    installed_ = true;
    SetAsyncKeyStateProvider([this](int vk) -> short { return Query(vk); });
  }
  ~TKeyStateThrottle() {
    if (installed_) SetAsyncKeyStateProvider(std::move(source_));
  }
  TKeyStateThrottle(const TKeyStateThrottle&) = delete;
  TKeyStateThrottle& operator=(const TKeyStateThrottle&) = delete;

 private:
  short Query(int vk) {
    const bool down = vk >= 0 && vk < 256 && down_[static_cast<unsigned>(vk)];
    // Counted down rather than divided: this runs at every node.
    const bool due = --left_ == 0;
    if (due) left_ = every_;
    if (!due && !down) return 0;
    const short state = source_(vk);
    if (vk >= 0 && vk < 256) down_[static_cast<unsigned>(vk)] = state != 0;
    return state;
  }

  unsigned every_;
  unsigned left_ = 1;  // the first query goes through
  std::array<bool, 256> down_{};
  AsyncKeyStateProvider source_;
  bool installed_ = false;
};
