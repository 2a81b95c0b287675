/*
 * Alternates between waiting and showing, with one timer for each. When the spawn timer ends, an
 * attempt either shows an offer and starts the lifetime timer, or starts another wait. The end of
 * the lifetime or a progress reset asks the offer to go, and the callback of that removal starts
 * the next wait. Time passes only through CustomUpdate.
 */
#include "game/core/offers/IngameOfferHandler.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/pools/PoolManager.h"
#include "framework/util/CustomDebug.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/offers/IngameOffer.h"
#include "game/core/offers/IngameOfferSettings.h"
#include "game/core/offers/IngameOffersController.h"
#include "game/core/offers/IngameOffersSettings.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/ShooterBody.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/resources/Template.h"

namespace game {

using SimpleTimer = HelperTypes::SimpleTimer;

IngameOfferHandler::IngameOfferHandler(IngameOffersController* controller,
                                       std::shared_ptr<IngameOffersSettings> settings)
    : controller_(controller), settings_(std::move(settings)) {}

std::shared_ptr<IngameOfferHandler> IngameOfferHandler::Create(
    IngameOffersController* controller, std::shared_ptr<IngameOffersSettings> settings) {
    // The shared_ptr must exist before the timer starts: a zero delay attempts a spawn at once,
    // and ShowOffer hands out weak_from_this(), which would be empty inside the constructor.
    auto handler = std::make_shared<IngameOfferHandler>(controller, std::move(settings));
    handler->StartSpawnTimer(handler->settings_ ? handler->settings_->DelayBeforeSpawn() : 0.0f);
    return handler;
}

void IngameOfferHandler::ConfigureHandler(IngameOffersController* controller,
                                          std::shared_ptr<IngameOffersSettings> settings) {
    controller_ = controller;
    settings_ = std::move(settings);
    // A running wait is restarted with only the time it had left, so new settings do not lengthen
    // it. A shown offer keeps its lifetime timer.
    if (!shownOffer_ && spawnTimer_) StartSpawnTimer(std::max(0.0f, spawnTimer_->RemainingTime));
}

void IngameOfferHandler::CustomUpdate(float deltaTime, bool isUpdateOnlyCooldown) {
    // Held here: a timer's end drops it, and may start the other one, which must not age in this step.
    std::shared_ptr<SimpleTimer> spawn = spawnTimer_;
    std::shared_ptr<SimpleTimer> lifetime = lifetimeTimer_;
    if (spawn) spawn->CustomUpdate(deltaTime);
    // The comparison skips a lifetime timer that the spawn step has just dropped or replaced. With
    // isUpdateOnlyCooldown the shown offer does not age.
    if (!isUpdateOnlyCooldown && lifetime && lifetime == lifetimeTimer_) lifetime->CustomUpdate(deltaTime);
}

void IngameOfferHandler::StartSpawnTimer(float delay) {
    delay = std::max(0.0f, delay);
    spawnTimer_.reset();
    const bool now = engine::Mathf::Approximately(delay, 0.0f);
    if (now && !spawning_) {
        OnSpawnTimerEnd();
        return;
    }
    spawnTimer_ = std::make_shared<SimpleTimer>(
        now ? 1.0f : delay, SimpleTimer::Callback(this, &IngameOfferHandler::OnSpawnTimerEnd));
    // A retry without a wait from inside an attempt comes in the next step, so attempts never recurse.
    if (now) spawnTimer_->RemainingTime = std::numeric_limits<float>::min();
}

void IngameOfferHandler::StartLifetimeTimer(float delay) {
    delay = std::max(0.0f, delay);
    lifetimeTimer_.reset();
    if (engine::Mathf::Approximately(delay, 0.0f)) {
        OnLifetimeEnd();
        return;
    }
    lifetimeTimer_ =
        std::make_shared<SimpleTimer>(delay, SimpleTimer::Callback(this, &IngameOfferHandler::OnLifetimeEnd));
}

void IngameOfferHandler::OnSpawnTimerEnd() {
    // Dropped before the attempt, because TrySpawnOffer may install a new timer that a later reset
    // would wipe out.
    spawnTimer_.reset();
    levelEvents_.Clear();
    TrySpawnOffer();
}

void IngameOfferHandler::TrySpawnOffer() {
    // The subscriptions made here last until the next attempt, so canSpawnOffer_ collects what
    // happens in between: a dead tumblet or empty ammunition forbids the spawn, and a level start
    // allows it again.
    levelEvents_.Clear();
    const lang::Delegate<void()> forbid([this] { canSpawnOffer_ = false; });
    levelEvents_.Add(Tumblet::OnTumbletDead.Subscribe(forbid));
    levelEvents_.Add(ShooterBody::OnOutOfAmmo.Subscribe(forbid));
    levelEvents_.Add(
        Arena::OnStartLevel.Subscribe(lang::Delegate<void()>([this] { canSpawnOffer_ = true; })));

    std::shared_ptr<IngameOfferSettings> chosen = settings_ ? GetIngameOffer(*settings_) : nullptr;
    spawning_ = true;
    // ShowOffer comes last because it takes an object from the pool; the cheaper conditions must
    // hold first.
    if (chosen && !shownOffer_ && canSpawnOffer_ && ShowOffer(chosen)) {
        // Subscribed before the lifetime starts, since a zero lifetime ends inside that call and
        // has to find the subscription in order to drop it.
        progressReset_ = Player::OnResetProgress().Subscribe(
            lang::Delegate<void()>(this, &IngameOfferHandler::OnProgressReset));
        StartLifetimeTimer(settings_->Lifetime());
    } else {
        StartSpawnTimer(settings_ ? settings_->NegativeCooldown() : 0.0f);
    }
    // Cleared only now, so that an offer removed at once by a zero lifetime also has its next
    // attempt deferred.
    spawning_ = false;
}

bool IngameOfferHandler::ShowOffer(const std::shared_ptr<IngameOfferSettings>& chosen) {
    framework::PoolManager* manager = framework::PoolManager::Instance();
    if (!chosen->ingameOffer || !manager) {
        framework::CustomDebug::LogError("An in-level offer has no template to show");
        return false;
    }
    framework::ObjectPool* pool = manager->PoolForObject(chosen->ingameOffer);
    poolForObject_ = pool;
    engine::GameObject* object = pool ? pool->Pop() : nullptr;
    IngameOffer* offer = object ? object->GetComponent<IngameOffer>() : nullptr;
    if (!offer) {
        framework::CustomDebug::LogError("The in-level offer template '" + chosen->ingameOffer->RootName() +
                                         "' carries no offer");
        // The object has already been popped, so it goes back instead of being lost to the pool.
        if (object) framework::ObjectPoolHelper::ReturnToPool(object);
        return false;
    }
    shownOffer_ = offer;
    // settings_ cannot be null here, as chosen was picked from it. The offer gets a weak handle
    // and does not keep the handler alive.
    offer->Initialize(chosen, weak_from_this(), settings_->animationSettings);
    IngameOffersController* controller = controller_.Get();
    offer->Spawn(controller ? controller->GetTransform() : nullptr);
    return true;
}

void IngameOfferHandler::OnLifetimeEnd() {
    lifetimeTimer_.reset();
    RemoveOffer(true, false);
    progressReset_.Reset();
}

void IngameOfferHandler::OnProgressReset() {
    progressReset_.Reset();
    RemoveOffer(false, false);
}

// Only asks the offer to go: shownOffer_ stays set until the callback runs, which keeps another
// offer from appearing meanwhile. The weak pointer turns a callback that comes after the handler's
// end into a no-op.
void IngameOfferHandler::RemoveOffer(bool animated, bool positive) {
    lifetimeTimer_.reset();
    IngameOffer* offer = shownOffer_.Get();
    if (!offer) return;
    std::weak_ptr<IngameOfferHandler> self = weak_from_this();
    offer->Remove(animated, [self, positive] {
        if (std::shared_ptr<IngameOfferHandler> handler = self.lock()) handler->OnOfferRemoved(positive);
    });
}

void IngameOfferHandler::OnOfferRemoved(bool positive) {
    shownOffer_ = nullptr;
    // Forgets a forbidding event that came while the offer was shown.
    canSpawnOffer_ = true;
    progressReset_.Reset();
    if (settings_) StartSpawnTimer(positive ? settings_->PositiveCooldown() : settings_->NegativeCooldown());
}

// Picks at random in proportion to weight. With weights 1 and 3 the total is 4: r = 0.5 is below
// the first running sum of 1 and takes the first offer, while r = 2.5 passes it and takes the
// second at 4.
std::shared_ptr<IngameOfferSettings> IngameOfferHandler::GetIngameOffer(
    const IngameOffersSettings& settings) {
    std::vector<std::pair<std::shared_ptr<IngameOfferSettings>, float>> candidates;
    float total = 0.0f;
    for (const std::shared_ptr<IngameOfferSettings>& offer : settings.ingameOffers) {
        if (!offer) continue;
        float weight = offer->Weight();
        // Written as a negation so that a NaN weight is dropped too.
        if (!(weight > 0.0f)) continue;
        candidates.emplace_back(offer, weight);
        total += weight;
    }
    if (candidates.empty()) return nullptr;
    float r = engine::Random::Range(0.0f, total);
    float running = 0.0f;
    for (const auto& [offer, weight] : candidates) {
        running += weight;
        if (r < running) return offer;
    }
    // Catches an r that is not below the full sum, so a non-empty list always yields an offer.
    return candidates.back().first;
}

}  // namespace game
