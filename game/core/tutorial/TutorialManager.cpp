#include "game/core/tutorial/TutorialManager.h"

namespace game {

lang::Event<bool> TutorialManager::OnLockShooter;

}  // namespace game
