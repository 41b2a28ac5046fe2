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

// Asked at every node of a search: the provider is looked up once.
short GetAsyncKeyState(int virtualKey) {
  const AsyncKeyStateProvider& provider = Provider();
  return provider ? provider(virtualKey) : 0;
}
