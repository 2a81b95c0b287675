/*
 * Owns the offer handler and drives its timers. Configure creates, refreshes or drops the handler
 * by the player's level, and Update feeds it the frame's time. Block and Unblock keep two
 * independent counts on the controller, not on the handler, so a block outlasts a change of
 * handler.
 */
#include "game/core/offers/IngameOffersController.h"

#include <algorithm>

#include "game/core/abtest/ABTest.h"
#include "game/core/offers/IngameOffer.h"
#include "game/core/offers/IngameOfferHandler.h"
#include "game/core/offers/IngameOffersSettings.h"
#include "game/core/profile/Player.h"
#include "platform/engine/time/Time.h"

namespace game {
namespace {

bool Has(IngameOffersController::BlockingType type, IngameOffersController::BlockingType bit) {
    // All (6) & Update (4) is 4, so true; Touches (2) & Update (4) is 0, so false.
    return (static_cast<int>(type) & static_cast<int>(bit)) != 0;
}

}  // namespace

ResourceInstance<IngameOffersController> IngameOffersController::Template{
    "Game/Game/Offers/_Common/IngameOffersController"};

void IngameOffersController::Configure() {
    const int unlock = offersSettings ? offersSettings->LevelForUnlockOffers() : 0;
    // With an unlock level of 5, a player at level 4 without prestige gets no handler and one at
    // level 5 does. Missing settings make the threshold 0.
    if (static_cast<int64_t>(Player::Level()) >= unlock || Player::PresigeLevel() > 0) {
        if (activeOfferHandler_)
            activeOfferHandler_->ConfigureHandler(this, offersSettings);
        else
            activeOfferHandler_ = IngameOfferHandler::Create(this, offersSettings);
        return;
    }
    if (!activeOfferHandler_) return;
    // Dropped with its subscriptions; an offer it still shows goes back to its pool.
    std::shared_ptr<IngameOfferHandler> dropped = std::move(activeOfferHandler_);
    // The member is already empty here, so code run by the removal finds no active handler, while
    // the local keeps the old one alive until the function returns.
    if (IngameOffer* offer = dropped->ShownOffer()) offer->Remove(false, nullptr);
}

void IngameOffersController::Update() {
    if (!activeOfferHandler_) return;
    // Held: a timer's end may reconfigure or drop the handler.
    std::shared_ptr<IngameOfferHandler> handler = activeOfferHandler_;
    if (IsOfferUpdateAvailable())
        handler->CustomUpdate(engine::Time::UnscaledDeltaTime(), false);
    else if (ABTest::GetInGameAbTestData()->boosterUseRealTime)
        handler->CustomUpdate(engine::Time::UnscaledDeltaTime(), true);
}

void IngameOffersController::Block(BlockingType type) {
    // Counts let blocks overlap: two screens that block updates need two Unblocks before the
    // offers move again.
    if (Has(type, BlockingType::Touches)) ++offersTouchesBlockers_;
    if (Has(type, BlockingType::Update)) ++offersUpdateBlockers_;
}

void IngameOffersController::Unblock(BlockingType type) {
    // Without the floor an extra Unblock would leave -1, and the next Block would only bring the
    // count to 0 and block nothing.
    if (Has(type, BlockingType::Touches)) offersTouchesBlockers_ = std::max(0, offersTouchesBlockers_ - 1);
    if (Has(type, BlockingType::Update)) offersUpdateBlockers_ = std::max(0, offersUpdateBlockers_ - 1);
}

void DescribeType(lang::TypeBuilder<IngameOffersController>& t) {
    t.Named("Game.IngameOffersController")
        .Base<engine::Behaviour>()
        .Field("offersSettings", &IngameOffersController::offersSettings);
}

}  // namespace game
