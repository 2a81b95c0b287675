/*
 * Keeps the live set of thrown currency and, each fixed step, moves it, tests it against the
 * collector and then applies the queued changes. AddIngameCurrency and RemoveIngameCurrency only
 * fill queues; ApplyPending, at the end of FixedUpdate, changes the set, so the loop over it keeps
 * valid iterators. Pickup effects go through per-type handlers, which Awake builds from designer
 * data and Update advances once a frame.
 */
#include "game/core/currency/IngameCurrencySystem.h"

#include <algorithm>
#include <cmath>

#include "game/core/currency/IngameCurrency.h"
#include "game/core/shooter/Shooter.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/time/Time.h"

namespace game {
namespace {

// Drops empty references along with the match, so passing null clears out just the empty ones. The
// order of the rest is kept.
void EraseFrom(std::vector<engine::Ref<IngameCurrency>>& list, const IngameCurrency* currency) {
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [&](const engine::Ref<IngameCurrency>& r) { return r.Get() == currency || !r; }),
        list.end());
}

bool Contains(const std::vector<engine::Ref<IngameCurrency>>& list, const IngameCurrency* currency) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<IngameCurrency>& r) { return r.Get() == currency; });
}

}  // namespace

ResourceInstance<IngameCurrencySystem> IngameCurrencySystem::Template{
    "Game/Game/IngameCurrency/IngameCurrencySystem"};

void IngameCurrencySystem::Awake() {
    // The first entry for a type wins; try_emplace ignores later ones.
    for (const auto& settings : cooldownsHandlersSettings)
        cooldownHandlersByType_.try_emplace(settings.currencyType, settings);
}

IngameCurrencyCooldownsHandler* IngameCurrencySystem::CooldownsHandler(IngameCurrencyType type) {
    auto it = cooldownHandlersByType_.find(type);
    return it == cooldownHandlersByType_.end() ? nullptr : &it->second;
}

// Only queued: growing ingameCurrencies_ while FixedUpdate walks it could invalidate its
// iterators. Null and an object already queued are ignored.
void IngameCurrencySystem::AddIngameCurrency(IngameCurrency* currency) {
    if (currency && !Contains(addedIngameCurrencies_, currency))
        addedIngameCurrencies_.emplace_back(currency);
}

void IngameCurrencySystem::RemoveIngameCurrency(IngameCurrency* currency) {
    if (currency && !Contains(removedIngameCurrencies_, currency))
        removedIngameCurrencies_.emplace_back(currency);
}

float IngameCurrencySystem::GetIngameCurrencyPrice(IngameCurrencyType type) const {
    float sum = 0.0f;
    for (const auto& r : ingameCurrencies_)
        if (const IngameCurrency* c = r.Get(); c && c->CurrencyType() == type) sum += c->Price();
    return sum;
}

void IngameCurrencySystem::ResetIngameCurrenciesPrice() {
    for (const auto& r : ingameCurrencies_)
        if (IngameCurrency* c = r.Get()) c->SetPrice(0.0f);
}

void IngameCurrencySystem::ResetIngameCurrencyPrice(IngameCurrencyType type) {
    for (const auto& r : ingameCurrencies_)
        if (IngameCurrency* c = r.Get(); c && c->CurrencyType() == type) c->SetPrice(0.0f);
}

void IngameCurrencySystem::ForceStartAutodestroyForIngameCurrency(IngameCurrencyType type) {
    // Walks a copy, so the loop holds even if a call changes the live set; each copied reference
    // is still checked before use.
    std::vector<engine::Ref<IngameCurrency>> live = ingameCurrencies_;
    for (const auto& r : live)
        if (IngameCurrency* c = r.Get(); c && c->CurrencyType() == type) c->ForceStartAutodestroy();
}

void IngameCurrencySystem::Update() {
    float dt = engine::Time::DeltaTime();
    for (auto& [type, handler] : cooldownHandlersByType_) handler.CustomUpdate(dt);
}

void IngameCurrencySystem::FixedUpdate() {
    float dt = engine::Time::FixedDeltaTime();
    Shooter* collector = configuration.collector.Get();
    for (const auto& r : ingameCurrencies_) {
        IngameCurrency* currency = r.Get();
        // Inactive objects stay in the set, but this loop neither moves them nor lets them be
        // picked up.
        if (!currency || !currency->GetGameObject()->ActiveInHierarchy()) continue;
        currency->UpdateTransform(dt, configuration.borders, configuration.gravity);
        // Without a collector the objects still move; only the pickup test is left out.
        if (!collector) continue;
        collector->CentreRect();
        if (collector->Rect().Overlaps(currency->Rect())) {
            currency->Collision();
            collector->Collision(*this, *currency);
        }
    }
    ApplyPending();
}

void IngameCurrencySystem::ApplyPending() {
    // Removals go first: with objects 1 and 2 live, releasing 1 and throwing it again gives {2},
    // then {2, 1}. The other order would find 1 already live, then erase it.
    for (const auto& r : removedIngameCurrencies_) EraseFrom(ingameCurrencies_, r.Get());
    removedIngameCurrencies_.clear();
    // An object already live is not added twice, as it would then be moved twice a step.
    for (const auto& r : addedIngameCurrencies_)
        if (r && !Contains(ingameCurrencies_, r.Get())) ingameCurrencies_.push_back(r);
    addedIngameCurrencies_.clear();
    // Objects destroyed with their scene leave the set too.
    EraseFrom(ingameCurrencies_, nullptr);
}

void IngameCurrencySystem::TrySpawnCollectText(IngameCurrency& currency, const engine::Vector3& position) {
    IngameCurrencyCooldownsHandler* handler = CooldownsHandler(currency.CurrencyType());
    if (!handler) return;
    // The price is remembered only when the gate runs this callback. After a coin worth 5 has been
    // shown, a coin worth 0 shows 5; with nothing remembered yet, it shows its own value.
    handler->TrySpawnIngameOfferText([&] {
        float value = currency.Price();
        auto remembered = currenciesPricesByType_.find(currency.CurrencyType());
        if (engine::Mathf::Approximately(value, 0.0f)) {
            if (remembered != currenciesPricesByType_.end()) value = remembered->second;
        } else {
            currenciesPricesByType_[currency.CurrencyType()] = value;
        }
        currency.SpawnCollectText(value, position);
    });
}

// A type without a handler stays silent, just as it gets no text and no vibration.
void IngameCurrencySystem::TryPlaySound(IngameCurrency& currency) {
    if (IngameCurrencyCooldownsHandler* handler = CooldownsHandler(currency.CurrencyType()))
        handler->TryPlayIngameOfferSound([&] { currency.PlayCollectSound(); });
}

void IngameCurrencySystem::TryPlayVibrationEffect(IngameCurrency& currency) {
    if (IngameCurrencyCooldownsHandler* handler = CooldownsHandler(currency.CurrencyType()))
        handler->TryPlayIngameOfferVibration([&] { currency.PlayVibrationEffect(); });
}

void DescribeType(lang::TypeBuilder<IngameCurrencySystem::InitializationConfig>& t) {
    using C = IngameCurrencySystem::InitializationConfig;
    t.Named("Game.IngameCurrencySystem+InitializationConfig")
        .Field("collector", &C::collector)
        .Field("gravity", &C::gravity)
        .Field("borders", &C::borders);
}

// The live set, the queues and the remembered prices are run-time state and are not listed.
void DescribeType(lang::TypeBuilder<IngameCurrencySystem>& t) {
    t.Named("Game.IngameCurrencySystem")
        .Base<engine::Behaviour>()
        .Field("cooldownsHandlersSettings", &IngameCurrencySystem::cooldownsHandlersSettings)
        .Field("configuration", &IngameCurrencySystem::configuration);
}

}  // namespace game
