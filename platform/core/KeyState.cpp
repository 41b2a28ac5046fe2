#include "KeyState.h"

namespace {
AsyncKeyStateProvider& Provider() {
  static AsyncKeyStateProvider provider;
  return provider;
}
}  // namespace

AsyncKeyStateProvider SetAsyncKeyStateProvider(AsyncKeyStateProvider provider) {
  AsyncKeyStateProvider old = std::move(Provider());
  Provider() = std::move(provider);
  return old;
}

short GetAsyncKeyState(int virtualKey) { return Provider() ? Provider()(virtualKey) : 0; }
