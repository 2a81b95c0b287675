#pragma once
// The offline reward: pays the coins the bank gathered while the game was away, doubled, or multiplied by the
// video multiplier after a watched rewarded video. The game root opens it over the first level when the bank
// holds more than one coin. The bank is emptied only when the dialog hides, so a video that was refused or
// skipped leaves the plain collection possible. A press while the dialog is already going does nothing.
// Main thread.

#include <memory>
#include <string>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TweenImageColor;

class UIOfflineReward : public UITweensUnit<UnitResult> {
  public:
    static constexpr const char* VIDEO_PLACEMENT = "OfflineReward";
    static constexpr const char* MULTIPLIER_FORMAT = "X{0}";

    /// The live dialog, made from "Game/GUI/DialogOfflineReward" on first use.
    static ResourceInstance<UIOfflineReward> Template;

    engine::Ref<TweenImageColor> tweenColor;
    std::shared_ptr<engine::AudioClip> showClip;
    engine::Ref<engine::Button> buttonCollect;
    engine::Ref<engine::Text> textButtonCollect;
    engine::Ref<engine::Button> buttonCollectBonus;
    engine::Ref<engine::Text> textButtonCollectBonus;
    engine::Ref<engine::GameObject> redSimpleLabel;
    engine::Ref<engine::GameObject> purpleBonusLabel;
    engine::Ref<engine::Text> coinsMultiplierForAdsText;

    /// Slides in with the bank's two amounts and the video multiplier, the backdrop dims and the sound plays.
    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    /// Slides out and empties the bank.
    void Hide(const UnitResult& result) override;

    /// Pays the bank times the plain multiplier and hides.
    void Collect();
    /// Asks for the rewarded video; watched, pays the bank times the video multiplier and hides; otherwise
    /// the dialog stays and both buttons work.
    void CollectBonus();

    bool IsHiding() const { return hiding_; }
    /// "X<multiplier>".
    static std::string MultiplierText(uint32_t multiplier);

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void Wire(bool add);

    bool hiding_ = false;
};

/// "Game.UIOfflineReward": the fields above.
void DescribeType(lang::TypeBuilder<UIOfflineReward>& t);

}  // namespace game
