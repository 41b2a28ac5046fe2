#include "CharacterFollows.h"

namespace {
// Messages are handled on the one GUI thread.
const TControl* announced = nullptr;
}  // namespace

bool CharacterFollows(const TControl* target) { return target != nullptr && target == announced; }

TCharacterFollows::TCharacterFollows(const TControl* target) : previous_(announced) { announced = target; }

TCharacterFollows::~TCharacterFollows() { announced = previous_; }
