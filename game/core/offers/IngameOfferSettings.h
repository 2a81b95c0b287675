#pragma once
// One in-level offer the draw can choose (designer data): the template of the offer object and its reward's
// settings. Its draw weight and how the weight reacts to the player are the subclasses': a reactive offer
// becomes rarer each time it is shown or refused and is back at full weight once claimed; a relative offer
// takes the mean weight of others. A weight of 0 or less keeps an offer out of the draw. Main thread.

#include <memory>

#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/Type.h"

namespace engine {
class Template;
}

namespace game {

class IngameOfferRewardSettings;

class IngameOfferSettings : public engine::ScriptableObject {
  public:
    /// Designer values.
    std::shared_ptr<engine::Template> ingameOffer;
    std::shared_ptr<IngameOfferRewardSettings> rewardSettings;

    /// The draw weight now.
    virtual float Weight() = 0;
    /// A claim (positive) or a show or refusal (negative).
    virtual void ApplyReaction(bool positive) = 0;

  protected:
    IngameOfferSettings() = default;
};

/// "Game.IngameOfferSettings" (abstract): ingameOffer, rewardSettings.
void DescribeType(lang::TypeBuilder<IngameOfferSettings>& t);

}  // namespace game
