#pragma once
// The asynchronous key state that a long computation on the GUI thread polls:
// non-zero when the key is held now or was pressed since the last query.
//
// The GUI layer installs the real provider (which keeps reading window
// system events); tests install their own. Without a provider every key
// reads as up.

#include "VirtualKeys.h"

#include <functional>

using AsyncKeyStateProvider = std::function<short(int virtualKey)>;

// Installs a provider and returns the one it replaces.
AsyncKeyStateProvider SetAsyncKeyStateProvider(AsyncKeyStateProvider provider);

short GetAsyncKeyState(int virtualKey);
