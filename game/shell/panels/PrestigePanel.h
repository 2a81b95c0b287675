#pragma once
// The prestige offer at the head of the character list: locked (the level a reset needs and the least gem
// reward) until a reset is allowed and the prestige tutorial is behind the player, then the current level
// and its gem reward with the button to the prestige dialog. Its tutorial step flies the lock to its place
// with a camera shake before the offer unlocks. Main thread.

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Template;
class Text;
class Transform;
}  // namespace engine

namespace game {

class PrestigePanel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> available;
    engine::Ref<engine::GameObject> unAvailable;
    engine::Ref<engine::Text> lockDescription;
    engine::Ref<engine::Text> unlockDescription;
    engine::Ref<engine::Text> gemsText;
    engine::Ref<engine::Text> lvlText;
    engine::Ref<engine::Button> prestigeButton;
    std::shared_ptr<engine::Template> lockEffectTemplate;
    std::shared_ptr<engine::Template> shineEffectTemplate;
    engine::Ref<engine::Transform> effectAnchor;
    engine::Ref<engine::Transform> lockToMove;
    float lockMoveDuration = 0.6f;
    float lockMoveDelay = 0.4f;
    engine::Vector3 endLockScale = engine::Vector3::one;
    std::shared_ptr<engine::AudioClip> soundUnlock;
    float delaySoundUnlock = 0.0f;
    float magnitudeShake = 0.1f;
    engine::AnimationCurve curveShake;

    void Refresh();
    void ShowPopup();
    /// The prestige tutorial's unlock animation, ending with the unlocked view.
    void SetTutorialState();
    bool IsAvailableShown() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine SetNormalState();

    engine::Vector3 savedlockPosition_;
    float tutorialAnimationDuration_ = 0.0f;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.PrestigePanel": the fields above.
void DescribeType(lang::TypeBuilder<PrestigePanel>& t);

}  // namespace game
