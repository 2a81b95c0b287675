#pragma once
// Throws a burst of coins or gems onto the field (placed on the figure, the obstacles and the offer
// rewards): `amount` objects over time, the burst's value split equally among them, each starting in
// `spawnRect` around the spawner and flying off at `spawnImpulse` at an angle between the two spawn angles.
// Mode Time spreads the burst over `typeValue` seconds (at most 200 objects per second of burst); mode Speed
// throws `typeValue` objects a second (at most 200 in all). A Speed of 0 or less throws the whole burst at
// once, so the burst always ends and its callback runs. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class Template;
}
namespace framework {
class ObjectPool;
}

namespace game {

class IngameCurrencySystem;

class IngameCurrencySpawner : public engine::Behaviour {
  public:
    static constexpr uint32_t MaxIngameCurrencyObjectsCount = 200;
    enum class Type : int32_t {
        Speed = 0,  ///< typeValue is objects per second
        Time = 1,   ///< typeValue is the duration of the whole burst in seconds
    };

    std::shared_ptr<engine::Template> ingameCurrencyTemplate;
    /// Degrees; 0 is straight up, positive turns to the left.
    float minSpawnAngle = 30.0f;
    float maxSpawnAngle = -30.0f;
    /// Start speed, units per second.
    float spawnImpulse = 1.0f;
    /// Where objects appear, relative to the spawner's position.
    engine::Rect spawnRect;

    /// The burst as a routine the caller starts on this spawner. `callback` (may be empty) runs when it is
    /// over; a burst of 0 objects runs it in its first step.
    engine::Routine Spawn(uint32_t amount, float price, Type type, float typeValue, bool isAutodestroyEnabled,
                          std::function<void()> callback);
    /// Starts Spawn on this spawner.
    engine::RoutineHandle SpawnIngameCurrency(uint32_t amount, float price, Type type, float typeValue,
                                              bool isAutodestroyEnabled, std::function<void()> callback);
    /// How many objects a burst gives: the amount asked, capped as the mode says.
    static uint32_t BurstCount(uint32_t amount, Type type, float typeValue);

  protected:
    void Awake() override;

  private:
    void EmitOne(float share, bool isAutodestroyEnabled);
    IngameCurrencySystem* System();

    engine::Ref<IngameCurrencySystem> ingameCurrencySystem_;
    engine::Ref<framework::ObjectPool> poolForObject_;
};

/// "Game.IngameCurrencySpawner": ingameCurrencyTemplate, minSpawnAngle, maxSpawnAngle, spawnImpulse,
/// spawnRect; "Game.IngameCurrencySpawner+Type".
void DescribeType(lang::TypeBuilder<IngameCurrencySpawner>& t);
void DescribeType(lang::TypeBuilder<IngameCurrencySpawner::Type>& t);

}  // namespace game
