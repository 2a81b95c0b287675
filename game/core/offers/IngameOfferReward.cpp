/*
 * Carries a claim from the dialog to the reward. ClaimThroughDialog stores the claim callback and
 * opens the dialog; its closing leads to OnDialogHided, which either reports an unclaimed result
 * or hands the callback to OpenAndReport and then runs the give step. The pending callback is a
 * member shared by these steps and is emptied before it is called. Objects that may be gone by the
 * time a dialog or a delay ends are held by Ref and looked up again.
 */
#include "game/core/offers/IngameOfferReward.h"

#include "framework/scheduling/Scheduler.h"
#include "game/core/arena/TapZone.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/offers/IngameOfferRewardSettings.h"
#include "game/core/offers/IngameOfferVFX.h"
#include "game/shell/screens/UIOfferDialog.h"

namespace game {

void IngameOfferReward::Initialize(std::shared_ptr<IngameOfferRewardSettings> settings) {
    RewardSettings = std::move(settings);
}

void IngameOfferReward::ClaimThroughDialog(ClaimCallback claimCallback, IngameOfferVFX* effect,
                                           std::function<void()> give) {
    callback = std::move(claimCallback);
    UIOfferDialog* dialog = UIOfferDialog::Template.Instance();
    if (!dialog) {
        // The member is emptied before the call, so a new claim started from inside the report
        // keeps the callback it stores.
        if (ClaimCallback report = std::exchange(callback, nullptr)) report({true, false});
        return;
    }
    engine::Ref<IngameOfferReward> self(this);
    engine::Ref<IngameOfferVFX> vfx(effect);
    dialog->Show(
        RewardSettings,
        [self, vfx, give = std::move(give)](const UIOfferDialogResult& result) {
            // The offer may have gone with its scene meanwhile; the zone is freed all the same.
            if (IngameOfferReward* reward = self.Get())
                reward->OnDialogHided(result, vfx, give);
            else
                TapZone::isLocked = false;
        },
        nullptr);
    if (AudioManager* audio = AudioManager::Instance()) audio->MuffleAudio();
    TapZone::isLocked = true;
}

void IngameOfferReward::OnDialogHided(const UIOfferDialogResult& result, engine::Ref<IngameOfferVFX> effect,
                                      std::function<void()> give) {
    TapZone::isLocked = false;
    ClaimCallback report = std::exchange(callback, nullptr);
    if (!result.IsSuccessfully) {
        if (report) report({true, false});
        return;
    }
    OpenAndReport(effect.Get(), std::move(report));
    // With an effect the claimed report waits for the effect's own callback, so the reward may be
    // given before the report; without one the report has already been made.
    if (give) give();
}

void IngameOfferReward::OpenAndReport(IngameOfferVFX* effect, ClaimCallback claimCallback) {
    if (!effect) {
        if (claimCallback) claimCallback({false, true});
        return;
    }
    // The closure owns the callback and does not capture this reward, so the report needs neither
    // the member nor the reward itself.
    effect->Spawn([claimCallback = std::move(claimCallback)] {
        if (claimCallback) claimCallback({false, true});
    });
}

void IngameOfferReward::SpawnCurrencyLater(IngameCurrencySpawner* spawner, uint32_t count, float price,
                                           float seconds) {
    if (!spawner) return;
    engine::Ref<IngameCurrencySpawner> target(spawner);
    // The spawner is looked up again when the delay ends; if it has gone by then, no currency
    // appears.
    framework::Scheduler::Instance()->CallMethodWithDelay(
        this, lang::Delegate<void()>([target, count, price, seconds] {
            if (IngameCurrencySpawner* s = target.Get())
                s->SpawnIngameCurrency(count, price, IngameCurrencySpawner::Type::Time, seconds, false,
                                       nullptr);
        }),
        rewardDelay);
}

void DescribeType(lang::TypeBuilder<IngameOfferReward>& t) {
    t.Named("Game.IngameOfferReward")
        .Base<engine::Behaviour>()
        .Field("rewardDelay", &IngameOfferReward::rewardDelay);
}

void DescribeType(lang::TypeBuilder<IngameOfferReward::ClaimResult>& t) {
    t.Named("Game.IngameOfferReward+ClaimResult")
        .Field("animated", &IngameOfferReward::ClaimResult::animated)
        .Field("claimed", &IngameOfferReward::ClaimResult::claimed);
}

}  // namespace game
