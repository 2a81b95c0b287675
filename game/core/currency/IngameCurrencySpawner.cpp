/*
 * Turns one request for currency into pooled objects thrown over one or more frames.
 * SpawnIngameCurrency starts the Spawn routine, which takes its count from BurstCount, works out a
 * rate and a price share, and calls EmitOne for each object that has come due. EmitOne places the
 * object and passes it the shared IngameCurrencySystem. Awake has to find the pool first.
 */
#include "game/core/currency/IngameCurrencySpawner.h"

#include <algorithm>
#include <cmath>

#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolManager.h"
#include "game/core/currency/IngameCurrency.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/time/Time.h"

namespace game {

void IngameCurrencySpawner::Awake() {
    // Without a template or a pool manager the pool stays empty; a burst then still ends and calls
    // back, but shows no objects.
    if (!ingameCurrencyTemplate) return;
    if (framework::PoolManager* manager = framework::PoolManager::Instance())
        poolForObject_ = manager->PoolForObject(ingameCurrencyTemplate);
}

IngameCurrencySystem* IngameCurrencySpawner::System() {
    if (!ingameCurrencySystem_) ingameCurrencySystem_ = IngameCurrencySystem::Template.Instance();
    return ingameCurrencySystem_.Get();
}

uint32_t IngameCurrencySpawner::BurstCount(uint32_t amount, Type type, float typeValue) {
    if (type == Type::Speed) return std::min(amount, MaxIngameCurrencyObjectsCount);
    // At 0.5 seconds the cap is 100: a request for 150 gives 100 objects, one for 30 gives 30.
    float cap = std::nearbyint(typeValue * static_cast<float>(MaxIngameCurrencyObjectsCount));
    // Written as a negation so that a NaN duration gives 0 too, like zero and negative ones.
    if (!(cap > 0.0f)) return 0;
    return cap < static_cast<float>(amount) ? static_cast<uint32_t>(cap) : amount;
}

engine::RoutineHandle IngameCurrencySpawner::SpawnIngameCurrency(uint32_t amount, float price, Type type,
                                                                 float typeValue, bool isAutodestroyEnabled,
                                                                 std::function<void()> callback) {
    return StartCoroutine(Spawn(amount, price, type, typeValue, isAutodestroyEnabled, std::move(callback)));
}

engine::Routine IngameCurrencySpawner::Spawn(uint32_t amount, float price, Type type, float typeValue,
                                             bool isAutodestroyEnabled, std::function<void()> callback) {
    uint32_t count = BurstCount(amount, type, typeValue);
    // 100 objects in 0.5 seconds make 200 a second. A count of 0 may give 0 / 0 here, but the
    // routine ends before the rate is read.
    float rate = type == Type::Time ? static_cast<float>(count) / typeValue : typeValue;
    // Split over the capped count, not the amount asked, so the total holds: a price of 100 over
    // 200 objects is 0.5 each.
    float share = count > 0 ? price / static_cast<float>(count) : 0.0f;
    float accumulated = 0.0f;
    uint32_t remaining = count;
    if (remaining == 0) {
        if (callback) callback();
        co_return;
    }
    co_yield nullptr;
    while (true) {
        float dt = engine::Time::DeltaTime();
        // A rate of 0 or less would never come due: the rest goes at once.
        float due = rate > 0.0f ? rate * (dt + accumulated) : static_cast<float>(remaining);
        // At 20 a second and frames of 0.02 seconds, due is 0.4, 0.8, then 1.2: the third frame
        // throws one object and the time count restarts from zero.
        if (due < 1.0f) {
            accumulated += dt;
        } else {
            accumulated = 0.0f;
            // Both due and remaining are at least 1 here, so n is too, and each pass through this
            // branch brings the burst nearer its end.
            auto n = static_cast<uint32_t>(std::nearbyint(std::min(due, static_cast<float>(remaining))));
            n = std::min(n, remaining);
            remaining -= n;
            for (uint32_t i = 0; i < n; ++i) EmitOne(share, isAutodestroyEnabled);
        }
        if (remaining == 0) break;
        co_yield nullptr;
    }
    if (callback) callback();
}

void IngameCurrencySpawner::EmitOne(float share, bool isAutodestroyEnabled) {
    framework::ObjectPool* pool = poolForObject_.Get();
    if (!pool) return;
    IngameCurrencySystem* system = System();
    engine::Vector3 origin = GetTransform()->Position();
    pool->Pop([&](engine::GameObject* object) {
        auto* currency = object->GetComponent<IngameCurrency>();
        if (!currency) return;
        float x = origin.x + spawnRect.x + engine::Random::Range(0.0f, spawnRect.width);
        float y = origin.y + spawnRect.y + engine::Random::Range(0.0f, spawnRect.height);
        object->GetTransform()->SetPosition({x, y, currency->TemplateZ()});
        // Turned from degrees to radians: 0 gives (0, 1), straight up, and 30 gives about (-0.5,
        // 0.87), up and to the left.
        float a = engine::Random::Range(minSpawnAngle, maxSpawnAngle) * 0.017453292f;
        engine::Vector3 direction{-std::sin(a), std::cos(a), 0.0f};
        currency->Init(system, share, direction.Normalized() * spawnImpulse, isAutodestroyEnabled);
    });
}

void DescribeType(lang::TypeBuilder<IngameCurrencySpawner::Type>& t) {
    t.Named("Game.IngameCurrencySpawner+Type")
        .Value("Speed", IngameCurrencySpawner::Type::Speed)
        .Value("Time", IngameCurrencySpawner::Type::Time);
}

// Lists the designer fields only; the pool and system references are found at run time.
void DescribeType(lang::TypeBuilder<IngameCurrencySpawner>& t) {
    t.Named("Game.IngameCurrencySpawner")
        .Base<engine::Behaviour>()
        .Field("ingameCurrencyTemplate", &IngameCurrencySpawner::ingameCurrencyTemplate)
        .Field("minSpawnAngle", &IngameCurrencySpawner::minSpawnAngle)
        .Field("maxSpawnAngle", &IngameCurrencySpawner::maxSpawnAngle)
        .Field("spawnImpulse", &IngameCurrencySpawner::spawnImpulse)
        .Field("spawnRect", &IngameCurrencySpawner::spawnRect);
}

}  // namespace game
