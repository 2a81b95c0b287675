#pragma once
// The in-level offers of the arena: one scene object made on first use from its template, under which the
// offers fly. Each level start configures it: from the unlock level on (or after a prestige reset) it keeps
// one offer handler from level to level, below that it has none and no offer is shown. Every frame it
// advances the handler on unscaled time, so the game's time scale does not slow the offers; while a screen
// blocks offer updates nothing advances (only the wait for the next offer, when the A/B record says so).
// Screens block offer updates and touches through IngameOffersBlocker, or Block and Unblock. Main thread.

#include <memory>

#include "game/core/offers/IngameOffersBlocker.h"
#include "game/core/util/ResourceAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

class IngameOfferHandler;
class IngameOffersSettings;

class IngameOffersController : public engine::Behaviour {
  public:
    using BlockingType = IngameOffersBlocker::BlockingType;

    /// The live controller, made from "Game/Game/Offers/_Common/IngameOffersController" on first use.
    static ResourceInstance<IngameOffersController> Template;

    /// Designer value.
    std::shared_ptr<IngameOffersSettings> offersSettings;

    /// Called by the arena scene at each level start.
    void Configure();
    /// Adds one blocker of each kind in `type`.
    void Block(BlockingType type);
    /// Takes one away of each kind in `type`; the counts never go below 0.
    void Unblock(BlockingType type);

    bool IsOfferUpdateAvailable() const { return offersUpdateBlockers_ == 0; }
    bool IsOfferTouchesAvailable() const { return offersTouchesBlockers_ == 0; }
    int OffersUpdateBlockers() const { return offersUpdateBlockers_; }
    int OffersTouchesBlockers() const { return offersTouchesBlockers_; }
    /// Null while offers are locked.
    IngameOfferHandler* ActiveOfferHandler() const { return activeOfferHandler_.get(); }

  protected:
    void Update() override;

  private:
    std::shared_ptr<IngameOfferHandler> activeOfferHandler_;
    int offersUpdateBlockers_ = 0;
    int offersTouchesBlockers_ = 0;
};

/// "Game.IngameOffersController": offersSettings.
void DescribeType(lang::TypeBuilder<IngameOffersController>& t);

}  // namespace game
