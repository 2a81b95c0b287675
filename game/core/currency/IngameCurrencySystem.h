#pragma once
// The one manager of the coins and gems on the arena's field. Every fixed step it moves the live objects
// itself (its own gravity, between two side walls and above a floor), re-centres the collector's pickup
// rectangle and hands every object it overlaps to the collector. Objects added or removed during a step
// join or leave the live set after it, removals first, so an object released and thrown again within one
// step stays live. Pickup texts, sounds and vibrations pass per-type cooldown gates. Made once from its
// template (Template), on first use. Main thread.

#include <map>
#include <memory>
#include <vector>

#include "game/core/currency/IngameCurrencyCooldownsHandler.h"
#include "game/core/currency/IngameCurrencyType.h"
#include "game/core/util/ResourceAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Type.h"

namespace game {

class IngameCurrency;
class Shooter;

class IngameCurrencySystem : public engine::Behaviour {
  public:
    struct InitializationConfig {
        /// Who picks objects up; none until the first level starts.
        engine::Ref<Shooter> collector;
        /// Units per second squared.
        engine::Vector3 gravity;
        /// x: the left wall's x, y: the floor's y, z: the right wall's x (world units).
        engine::Vector3 borders;
    };

    /// The live instance, made from "Game/Game/IngameCurrency/IngameCurrencySystem" on first use.
    static ResourceInstance<IngameCurrencySystem> Template;

    /// Designer data: one entry per currency type that can be thrown (Coin and Gem).
    std::vector<IngameCurrencyCooldownsHandler::Settings> cooldownsHandlersSettings;
    InitializationConfig configuration;

    void Configure(const InitializationConfig& config) { configuration = config; }
    void AddIngameCurrency(IngameCurrency* currency);
    void RemoveIngameCurrency(IngameCurrency* currency);
    /// The summed Price of the live objects of a type (objects added during this step not yet counted).
    float GetIngameCurrencyPrice(IngameCurrencyType type) const;
    /// Every live object is worth 0 from now on.
    void ResetIngameCurrenciesPrice();
    void ResetIngameCurrencyPrice(IngameCurrencyType type);
    /// Starts the expiry of every live object of a type.
    void ForceStartAutodestroyForIngameCurrency(IngameCurrencyType type);
    /// The pickup text at a position, through the text gate of the object's type; an object worth 0 shows the
    /// value last picked up of its type.
    void TrySpawnCollectText(IngameCurrency& currency, const engine::Vector3& position);
    void TryPlaySound(IngameCurrency& currency);
    void TryPlayVibrationEffect(IngameCurrency& currency);

    /// The live objects, in the order they joined.
    size_t LiveCount() const { return ingameCurrencies_.size(); }
    /// The gates of a type; null when the designer data has no entry for it.
    IngameCurrencyCooldownsHandler* CooldownsHandler(IngameCurrencyType type);

  protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void ApplyPending();

    std::vector<engine::Ref<IngameCurrency>> ingameCurrencies_;
    std::vector<engine::Ref<IngameCurrency>> addedIngameCurrencies_;
    std::vector<engine::Ref<IngameCurrency>> removedIngameCurrencies_;
    std::map<IngameCurrencyType, IngameCurrencyCooldownsHandler> cooldownHandlersByType_;
    std::map<IngameCurrencyType, float> currenciesPricesByType_;
};

/// "Game.IngameCurrencySystem": cooldownsHandlersSettings, configuration;
/// "Game.IngameCurrencySystem+InitializationConfig": collector, gravity, borders.
void DescribeType(lang::TypeBuilder<IngameCurrencySystem>& t);
void DescribeType(lang::TypeBuilder<IngameCurrencySystem::InitializationConfig>& t);

}  // namespace game
