#include "game/core/arena/TapZone.h"

#include "game/core/tutorial/TutorialManager.h"

namespace game {

lang::Event<> TapZone::OnTap;
lang::Event<> TapZone::OnUp;
bool TapZone::isLocked = false;

void TapZone::Awake() {
    tutorialLock_ = TutorialManager::OnLockShooter.Subscribe(lang::Delegate<void(bool)>(&TapZone::Lock));
}

void TapZone::OnMouseDown() {
    if (!isLocked) OnTap.Raise();
}

void TapZone::OnMouseUp() {
    OnUp.Raise();
}

void DescribeType(lang::TypeBuilder<TapZone>& t) {
    t.Named("Game.TapZone").Base<engine::Behaviour>();
}

}  // namespace game
