// The shipped offers' data: an offer of every type, each template a pressable bird with its reward, the
// skeletons with every animation name the bird plays, a dialog entry for every offer that asks for a video,
// and timings that let everything a claim starts end before the offer goes back to its pool.

#include <gtest/gtest.h>

#include <set>

#include "game/core/effects/ParticleEffect.h"
#include "game/core/offers/IngameOfferAnimationSettings.h"
#include "game/core/offers/IngameOfferBirdAnimation.h"
#include "game/core/offers/IngameOfferExplodeVFX.h"
#include "game/core/offers/IngameOfferFlyAnimation.h"
#include "game/core/offers/IngameOfferFreeGoldReward.h"
#include "game/core/offers/IngameOfferGemReward.h"
#include "game/core/offers/IngameOfferGoldReward.h"
#include "game/core/offers/IngameOfferReward.h"
#include "game/core/offers/IngameOfferRewardSettings.h"
#include "game/core/offers/IngameOffersBlocker.h"
#include "game/shell/screens/UIOfferDialog.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/resources/Template.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "tests/game/core/offers/OffersFixture.h"

namespace {

using game::IngameOfferBirdAnimation;
using game::IngameOfferType;
using Direction = game::IngameOfferAnimationDirection;

// Checks the project's own assets, not test data: a failure here points at an offer's template,
// skeleton or timing as often as at code. Templates are instantiated and their components read,
// but no offer is pressed.
class ShippedOffersTest : public game::testing::OffersFixture {
  protected:
    // The full shipped settings with all their offers, unlike SettingsWith, which builds a new
    // object holding only chosen ones.
    static std::shared_ptr<game::IngameOffersSettings> Shipped() {
        return engine::Resources::Load<game::IngameOffersSettings>(
            "Game/Game/Offers/_Common/IngameOffersSettings");
    }
    /// The longest a reward's burst runs after the press: its delay and the burst.
    static float BurstEnd(const game::IngameOfferReward* reward) {
        // The three burst rewards keep their delay and duration in their own classes, so each is
        // tried in turn. A reward of 2 s delay with a burst of 0.5 s would end at 2.5 s.
        if (auto* r = dynamic_cast<const game::IngameOfferFreeGoldReward*>(reward))
            return r->rewardDelay + game::IngameOfferFreeGoldReward::SpawnCoinsDuration;
        if (auto* r = dynamic_cast<const game::IngameOfferGoldReward*>(reward))
            return r->rewardDelay + game::IngameOfferGoldReward::SpawnCoinsDuration;
        if (auto* r = dynamic_cast<const game::IngameOfferGemReward*>(reward))
            return r->rewardDelay + game::IngameOfferGemReward::SpawnGemsDuration;
        // Rewards without a burst end at once. A null reward lands here too, since dynamic_cast of
        // null gives null.
        return 0.0f;
    }
};

TEST_F(ShippedOffersTest, EveryTypeHasAPressableBirdWithItsReward) {
    auto settings = Shipped();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<game::IngameOfferFlyAnimationSettings>(settings->animationSettings),
              nullptr);
    EXPECT_FALSE(settings->levelForUnlockOffers) << "the unlock level is the A/B record's";
    // Collected over all offers and compared as a whole at the end, so both a missing type and an
    // unexpected one fail. Being a set, it counts two offers of one type once.
    std::set<IngameOfferType> types;
    for (const auto& offer : settings->ingameOffers) {
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(offer->rewardSettings, nullptr);
        // The template is asserted only two lines further down, so the trace must cope with null:
        // reading the root name without the check would crash before the failure is reported.
        SCOPED_TRACE(offer->ingameOffer ? offer->ingameOffer->RootName() : "no template");
        types.insert(offer->rewardSettings->OfferType());
        ASSERT_NE(offer->ingameOffer, nullptr);
        engine::GameObject* object = engine::Object::Instantiate(offer->ingameOffer.get());
        auto* component = object->GetComponent<game::IngameOffer>();
        ASSERT_NE(component, nullptr);
        EXPECT_NE(component->offerReward.Get(), nullptr);
        EXPECT_NE(dynamic_cast<game::IngameOfferFlyAnimation*>(component->animationComponent.Get()), nullptr);
        ASSERT_NE(component->offerCollider.Get(), nullptr);
        EXPECT_EQ(object->Layer(), 9) << "the press-only layer";
        // The reporter must name the offer on its own copy as the handler. Comparing pointers also
        // catches a reference that still leads to the template's component.
        auto* reporter = object->GetComponent<game::InteractionReporter>();
        ASSERT_NE(reporter, nullptr);
        EXPECT_EQ(reporter->interactionHandler.Get(), component);
    }
    EXPECT_EQ(types, (std::set<IngameOfferType>{IngameOfferType::FreeCoins, IngameOfferType::X2CoinBonus,
                                                IngameOfferType::CoinBonus, IngameOfferType::GemsBonus,
                                                IngameOfferType::SpeedBonus}));
}

// The unboxing outlasts the explosion (played with the offer as its parent) and every reward's burst (run on
// the offer's spawner): both would stop halfway once the offer is back in its pool.
TEST_F(ShippedOffersTest, TheSkeletonsHaveEveryNameAndTheUnboxingOutlastsWhatAClaimStarts) {
    for (const auto& offer : Shipped()->ingameOffers) {
        SCOPED_TRACE(offer->ingameOffer->RootName());
        engine::GameObject* object = engine::Object::Instantiate(offer->ingameOffer.get());
        auto* bird = object->GetComponentInChildren<IngameOfferBirdAnimation>();
        ASSERT_NE(bird, nullptr);
        // Bird and box are separate skeletons with separate data, and a name has to be present in
        // each one that plays it.
        const sdk::SkeletonData* birdData = bird->birdSkeletonAnimation->skeletonData.get();
        const sdk::SkeletonData* boxData = bird->boxSkeletonAnimation->skeletonData.get();
        ASSERT_TRUE(birdData && boxData);
        // Starts far above any real length, so the first animation found replaces it. The shorter
        // of the two directions is kept: with 3.0 s to the left and 2.8 s to the right, everything
        // below has to fit into 2.8 s.
        float unboxing = 1e9f;
        for (Direction d : {Direction::Left, Direction::Right}) {
            for (const std::string& name :
                 {IngameOfferBirdAnimation::FlyAnimation(d), IngameOfferBirdAnimation::TurnAnimation(d),
                  IngameOfferBirdAnimation::UnboxingAnimation(d)})
                EXPECT_NE(birdData->FindAnimation(name), nullptr) << name;
            const sdk::Animation* open =
                birdData->FindAnimation(IngameOfferBirdAnimation::UnboxingAnimation(d));
            // A missing animation has already failed the EXPECT above, which does not stop the
            // test, so null is skipped here instead of being read.
            if (open) unboxing = std::min(unboxing, open->Duration());
            EXPECT_NE(boxData->FindAnimation(IngameOfferBirdAnimation::UnboxingAnimation(d)), nullptr);
        }
        EXPECT_NE(birdData->FindAnimation(IngameOfferBirdAnimation::BlinkingAnimationName), nullptr);
        EXPECT_NE(boxData->FindAnimation(IngameOfferBirdAnimation::BoxFlyAnimation), nullptr);

        auto* vfx = object->GetComponentInChildren<game::IngameOfferExplodeVFX>();
        ASSERT_NE(vfx, nullptr);
        ASSERT_NE(vfx->explodeVFX, nullptr);
        // The explosion is instantiated only to read its duration, which the effect component
        // gives.
        engine::GameObject* explosion = engine::Object::Instantiate(vfx->explodeVFX.get());
        auto* effect = explosion->GetComponent<game::ParticleEffect>();
        ASSERT_NE(effect, nullptr);
        // Both ends are measured from the start of the claim and must come strictly before the end
        // of the unboxing. An effect of 1.5 s started after 0.5 s ends at 2.0 s, so an unboxing of
        // exactly 2.0 s would fail.
        EXPECT_LT(game::IngameOfferExplodeVFX::ExplodeEffectDelay + effect->Duration(), unboxing);
        EXPECT_LT(BurstEnd(object->GetComponent<game::IngameOffer>()->offerReward.Get()), unboxing);
    }
}

// Each offer that opens the dialog has its own entry there (content and button part), and the dialog blocks
// the offers while it shows.
TEST_F(ShippedOffersTest, TheDialogHasAnEntryForEveryVideoOfferAndBlocksTheOffers) {
    game::UIOfferDialog* dialog = game::UIOfferDialog::Template.Instance();
    ASSERT_NE(dialog, nullptr);
    auto* blocker = dialog->GetComponent<game::IngameOffersBlocker>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->blockingType, game::IngameOffersBlocker::BlockingType::All);
    for (const auto& offer : Shipped()->ingameOffers) {
        // Free coins are given on the press without a dialog, so they need no entry.
        if (offer->rewardSettings->OfferType() == IngameOfferType::FreeCoins) continue;
        SCOPED_TRACE(offer->ingameOffer->RootName());
        int entries = 0;
        // Entries are matched by the identity of the reward settings, not by offer type: an entry
        // holding another settings object of the same type would not count. Exactly one match is
        // required, so a duplicate fails as a missing entry does.
        for (const game::UIOfferDialog::Content& entry : dialog->contentsByType)
            if (entry.contentRewardSettings == offer->rewardSettings) {
                ++entries;
                EXPECT_NE(entry.contentTemplate, nullptr);
                EXPECT_NE(entry.buttonContent.Get(), nullptr);
            }
        EXPECT_EQ(entries, 1);
    }
}

}  // namespace
