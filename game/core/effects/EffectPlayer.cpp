/*
 * Finds the pool of a template, pops an instance, and places, prepares and plays it inside the pop
 * callback. Each missing link (template, manager, pool) ends the call early with null.
 */
#include "game/core/effects/EffectPlayer.h"

#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolManager.h"
#include "game/core/effects/Effect.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace game {

Effect* EffectPlayer::Play(const std::shared_ptr<engine::Template>& effectTemplate,
                           const engine::Vector3& position, engine::Transform* parent,
                           const BeforePlay& beforePlay) {
    if (!effectTemplate) return nullptr;
    framework::PoolManager* manager = framework::PoolManager::Instance();
    if (!manager) return nullptr;
    framework::ObjectPool* pool = manager->PoolForObject(effectTemplate);
    if (!pool) return nullptr;
    Effect* played = nullptr;
    // The callback writes `played` through a reference to a local, so it has to run before Pop
    // returns.
    pool->Pop([&](engine::GameObject* instance) {
        engine::Transform* transform = instance->GetTransform();
        if (parent) transform->SetLocalRotation(parent->Rotation());
        transform->SetParent(parent, true);
        if ((played = instance->GetComponent<Effect>())) {
            // The hook comes before Play, so what it sets already holds when the effect starts.
            if (beforePlay) beforePlay(*played);
            played->Play(position);
        }
    });
    return played;
}

}  // namespace game
