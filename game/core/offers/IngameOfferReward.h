#pragma once
// What pressing an in-level offer gives, one component per kind of reward on the offer's template. The
// reward reports once per press whether it was claimed (the offer then leaves, at once when not `animated`)
// or not (the offer flies on and may be pressed again). Four of the five rewards ask for a rewarded video
// in the offer dialog first: while it shows, the game's audio is muffled (until the arena's next level)
// and the tap zone is locked; on a watched video the claim effect opens the box and the reward is given.
// Main thread.

#include <functional>
#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace game {

class IngameCurrencySpawner;
class IngameOfferRewardSettings;
class IngameOfferVFX;
class UIOfferDialogResult;

class IngameOfferReward : public engine::Behaviour {
  public:
    struct ClaimResult {
        /// The offer may leave flying.
        bool animated = false;
        /// The reward was given.
        bool claimed = false;
    };
    using ClaimCallback = std::function<void(const ClaimResult&)>;

    /// Designer value: seconds (scaled) from a successful claim to the currency burst.
    float rewardDelay = 0.0f;
    /// The settings given by Initialize.
    std::shared_ptr<IngameOfferRewardSettings> RewardSettings;

    /// Called when the offer is shown.
    virtual void Initialize(std::shared_ptr<IngameOfferRewardSettings> settings);
    /// Called when the offer is pressed; `callback` gets one result.
    virtual void TryClaimReward(ClaimCallback callback) = 0;

  protected:
    IngameOfferReward() = default;

    /// The dialog rewards' claim: keeps `claimCallback` in `callback`, opens the offer dialog for
    /// RewardSettings, muffles the audio and locks the tap zone. When the dialog has gone the zone is
    /// unlocked; without a watched video the result is {animated, not claimed}; with one `effect` opens
    /// the box (its end reports {not animated, claimed}) and `give` runs. Without a dialog the claim
    /// ends at once unclaimed.
    void ClaimThroughDialog(ClaimCallback claimCallback, IngameOfferVFX* effect, std::function<void()> give);
    /// After rewardDelay seconds (scaled), `spawner` bursts `count` objects worth `price` in all over
    /// `seconds`; they never expire. Nothing without a spawner.
    void SpawnCurrencyLater(IngameCurrencySpawner* spawner, uint32_t count, float price, float seconds);
    /// Opens the box with `effect` and reports the claim when it is open (at once without an effect).
    void OpenAndReport(IngameOfferVFX* effect, ClaimCallback claimCallback);

    /// The claim callback kept while the dialog is open.
    ClaimCallback callback;

  private:
    void OnDialogHided(const UIOfferDialogResult& result, engine::Ref<IngameOfferVFX> effect,
                       std::function<void()> give);
};

/// "Game.IngameOfferReward" (abstract): rewardDelay; "Game.IngameOfferReward+ClaimResult".
void DescribeType(lang::TypeBuilder<IngameOfferReward>& t);
void DescribeType(lang::TypeBuilder<IngameOfferReward::ClaimResult>& t);

}  // namespace game
