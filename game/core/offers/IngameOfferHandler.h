#pragma once
// Decides when an in-level offer is shown, which one and for how long, for the offers' controller. It waits
// (its spawn timer), then draws an offer by weight and shows it (its lifetime timer), and after the offer
// has gone waits again: the positive cooldown after a claim, the negative one after an offer that flew
// away unclaimed or an attempt that could show nothing (no offer available, the figure dead, ammunition
// out). The first wait is the settings' DelayBeforeSpawn. Its timers advance only through CustomUpdate.
//
// Listening: from each spawn attempt until the next, the figure's death and the end of the ammunition
// forbid spawning and a level start allows it again; while an offer is shown, a progress reset removes it at
// once. Every subscription ends with the handler. Main thread.

#include <memory>

#include "game/core/util/HelperTypes.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace framework {
class ObjectPool;
}

namespace game {

class IngameOffer;
class IngameOfferSettings;
class IngameOffersController;
class IngameOffersSettings;

class IngameOfferHandler : public std::enable_shared_from_this<IngameOfferHandler> {
  public:
    /// Takes the controller and settings; nothing runs yet (Create starts the first wait).
    IngameOfferHandler(IngameOffersController* controller, std::shared_ptr<IngameOffersSettings> settings);
    ~IngameOfferHandler() = default;
    IngameOfferHandler(const IngameOfferHandler&) = delete;
    IngameOfferHandler& operator=(const IngameOfferHandler&) = delete;

    /// A new handler whose spawn timer starts with the settings' DelayBeforeSpawn.
    static std::shared_ptr<IngameOfferHandler> Create(IngameOffersController* controller,
                                                      std::shared_ptr<IngameOffersSettings> settings);

    /// Takes the controller and settings; with no offer shown a running spawn timer starts again with the
    /// time it had left.
    void ConfigureHandler(IngameOffersController* controller, std::shared_ptr<IngameOffersSettings> settings);
    /// Advances the spawn timer and, unless `isUpdateOnlyCooldown`, the lifetime timer by `deltaTime`
    /// seconds.
    void CustomUpdate(float deltaTime, bool isUpdateOnlyCooldown);
    /// Draws an offer and shows it, or waits the negative cooldown when it cannot.
    void TrySpawnOffer();
    /// Takes the shown offer away (flying when `animated`); once it has gone, waits the positive cooldown
    /// when `positive`, else the negative one. Nothing without a shown offer.
    void RemoveOffer(bool animated, bool positive);

    /// The weighted draw among the offers of weight above 0, in list order; null when there is none.
    static std::shared_ptr<IngameOfferSettings> GetIngameOffer(const IngameOffersSettings& settings);

    IngameOffersController* Controller() const { return controller_.Get(); }
    const std::shared_ptr<IngameOffersSettings>& Settings() const { return settings_; }
    bool CanSpawnOffer() const { return canSpawnOffer_; }
    /// Null while it does not run.
    const HelperTypes::SimpleTimer* SpawnTimer() const { return spawnTimer_.get(); }
    const HelperTypes::SimpleTimer* IngameOfferLifetimeTimer() const { return lifetimeTimer_.get(); }
    /// The offer on screen (also while it leaves), or null.
    IngameOffer* ShownOffer() const { return shownOffer_.Get(); }
    /// The pool of the last shown offer's template.
    framework::ObjectPool* PoolForObject() const { return poolForObject_.Get(); }

  private:
    void StartSpawnTimer(float delay);
    void StartLifetimeTimer(float delay);
    void OnSpawnTimerEnd();
    void OnLifetimeEnd();
    void OnProgressReset();
    void OnOfferRemoved(bool positive);
    bool ShowOffer(const std::shared_ptr<IngameOfferSettings>& chosen);

    engine::Ref<IngameOffersController> controller_;
    std::shared_ptr<IngameOffersSettings> settings_;
    bool canSpawnOffer_ = true;
    bool spawning_ = false;
    std::shared_ptr<HelperTypes::SimpleTimer> spawnTimer_;
    std::shared_ptr<HelperTypes::SimpleTimer> lifetimeTimer_;
    engine::Ref<IngameOffer> shownOffer_;
    engine::Ref<framework::ObjectPool> poolForObject_;
    lang::SubscriptionSet levelEvents_;
    lang::Subscription progressReset_;
};

}  // namespace game
