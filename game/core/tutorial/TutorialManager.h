#pragma once
// The first-shot tutorial's manager. Only its shooter lock is here so far: the tap zone follows it.

#include "platform/lang/Event.h"

namespace game {

class TutorialManager {
  public:
    /// Raised with true while the tutorial keeps the player from shooting, false when it lets go.
    static lang::Event<bool> OnLockShooter;
};

}  // namespace game
