/*
 * Turns presses and releases on the zone into static events, and lets a static lock hold back the
 * presses.
 */
#include "game/core/arena/TapZone.h"

#include "game/core/tutorial/TutorialManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Physics2D.h"

namespace game {

lang::Event<> TapZone::OnTap;
lang::Event<> TapZone::OnUp;
bool TapZone::isLocked = false;

// Layer 0 is the default layer, so it is left alone: cutting its collisions would affect unrelated
// objects too.
void TapZone::Awake() {
    // The zone takes presses only: nothing on the field touches it.
    if (int layer = GetGameObject()->Layer(); layer != 0)
        for (int other = 0; other < 32; ++other) engine::Physics2D::IgnoreLayerCollision(layer, other);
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
