#pragma once
// The celebration after a skin was bought: the new character enters with its appear animation, particles and
// a sound, then idles until the player closes the dialog; the close button shows only after a short wait, and
// closing plays the disappear animation before the dialog goes. Main thread.

#include <memory>
#include <string>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UIUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class AudioClip;
class Button;
class ParticleSystem;
}  // namespace engine

namespace sdk {
class SkeletonAnimation;
class TrackEntry;
}  // namespace sdk

namespace game {

class TweenImageColor;

class UICharacterUnlock : public UIUnit<UnitResult> {
  public:
    static ResourceInstance<UICharacterUnlock> Template;

    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<engine::Button> closeButton;
    float timeForSkipAvailable = 1.0f;
    engine::Ref<engine::ParticleSystem> appearEffect;
    engine::Ref<engine::ParticleSystem> idleEffect;
    std::string appearAnim = "appear";
    std::string idleAnim = "idle";
    std::string disappearAnim = "disappear";
    engine::Ref<sdk::SkeletonAnimation> body;
    engine::Ref<sdk::SkeletonAnimation> legs;
    float scaleDuration = 0.4f;
    std::shared_ptr<engine::AudioClip> sound;
    float delaySound = 0.0f;

    /// Shows the character of `skin`.
    void Show(int skin, HidedCallback onHided, ShowedCallback onShowed);
    void PlayIdleAnim(sdk::TrackEntry& entry);
    /// The close button.
    void PlayCloseAnim();
    void Hide(sdk::TrackEntry& entry);
    using UIUnit<UnitResult>::Hide;

    bool IsCloseAvailable() const;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    engine::Routine AllowToClose();
    void Close();
    /// Plays `animation` once on both skeletons and `then` when the legs' one completes; false when the legs
    /// cannot play it.
    bool PlayOnce(const std::string& animation, void (UICharacterUnlock::*then)(sdk::TrackEntry&));

    engine::Vector3 baseIdleEffectScale_;
    lang::Subscription legsComplete_;
};

/// "Game.UICharacterUnlock": the fields above.
void DescribeType(lang::TypeBuilder<UICharacterUnlock>& t);

}  // namespace game
