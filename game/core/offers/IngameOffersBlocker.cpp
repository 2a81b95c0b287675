/*
 * Turns the component's enabled state into a block on the offers' controller, added in OnEnable
 * and taken away in OnDisable; blockingType must stay the same in between for the counts to match.
 */
#include "game/core/offers/IngameOffersBlocker.h"

#include "game/core/offers/IngameOffersController.h"

namespace game {

void IngameOffersBlocker::OnEnable() {
    controller_ = IngameOffersController::Template.Instance();
    if (IngameOffersController* controller = controller_.Get()) controller->Block(blockingType);
}

void IngameOffersBlocker::OnDisable() {
    // A controller destroyed meanwhile took its counts with it, so there is nothing to undo.
    if (IngameOffersController* controller = controller_.Get()) controller->Unblock(blockingType);
    controller_ = nullptr;
}

void DescribeType(lang::TypeBuilder<IngameOffersBlocker>& t) {
    t.Named("Game.IngameOffersBlocker")
        .Base<engine::Behaviour>()
        .Field("blockingType", &IngameOffersBlocker::blockingType);
}

void DescribeType(lang::TypeBuilder<IngameOffersBlocker::BlockingType>& t) {
    using T = IngameOffersBlocker::BlockingType;
    // The values are bits: All (6) is Touches (2) plus Update (4).
    t.Named("Game.IngameOffersBlocker+BlockingType")
        .Value("None", T::None)
        .Value("Touches", T::Touches)
        .Value("Update", T::Update)
        .Value("All", T::All)
        .Flags();
}

}  // namespace game
