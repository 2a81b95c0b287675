/*
 * Pays out in a single call: it plays the sound, schedules the coins and opens the box, with no
 * dialog result to wait for. The caller's callback goes to the opening step alone, not to the
 * coins.
 */
#include "game/core/offers/IngameOfferFreeGoldReward.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/offers/IngameOfferVFX.h"
#include "game/core/profile/Player.h"
#include "platform/engine/audio/AudioClip.h"

namespace game {

void IngameOfferFreeGoldReward::TryClaimReward(ClaimCallback claimCallback) {
    // Without an audio manager the claim goes on silently.
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(claimedOfferSound, AudioType::Sound, 1.0f);
    // The weapon's power is worked out now, so switching weapons before the coins appear does not
    // change what they are worth.
    SpawnCurrencyLater(coinsSpawner.Get(), spawnedCoinsCount,
                       Arsenal::GetWeaponPower(Player::CurrentWeapon()), SpawnCoinsDuration);
    OpenAndReport(explodeVFX.Get(), std::move(claimCallback));
}

void DescribeType(lang::TypeBuilder<IngameOfferFreeGoldReward>& t) {
    t.Named("Game.IngameOfferFreeGoldReward")
        .Base<IngameOfferReward>()
        .Field("claimedOfferSound", &IngameOfferFreeGoldReward::claimedOfferSound)
        .Field("spawnedCoinsCount", &IngameOfferFreeGoldReward::spawnedCoinsCount)
        .Field("coinsSpawner", &IngameOfferFreeGoldReward::coinsSpawner)
        .Field("explodeVFX", &IngameOfferFreeGoldReward::explodeVFX);
}

}  // namespace game
