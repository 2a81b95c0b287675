/*
 * Lets callers spawn and return objects without knowing whether they are pooled:
 * PoolableObjectInfo decides the route, and plain copying or destroying is the fallback.
 */
#include "framework/pools/ObjectPoolHelper.h"

#include "framework/pools/PoolManager.h"
#include "framework/pools/PoolableObjectInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Application.h"

namespace framework {

void ObjectPoolHelper::ReturnToPool(engine::GameObject* object) {
    if (!object) return;
    if (auto* info = object->GetComponent<PoolableObjectInfo>(); info)
        info->ReturnToPool();
    else
        engine::Object::Destroy(object);
}

engine::GameObject* ObjectPoolHelper::Clone(engine::GameObject* t, bool autocreatepool,
                                            const ObjectPool::PreAction& preAction) {
    if (!t) return nullptr;
    engine::GameObject* clone = nullptr;
    if (engine::Application::IsPlaying()) {
        ObjectPool* pool = nullptr;
        // An info component on the template takes precedence over autocreatepool. Its GetPool
        // makes a pool when it has none, so passing false does not keep such a template out of
        // pooling.
        if (auto* info = t->GetComponent<PoolableObjectInfo>())
            pool = info->GetPool();
        else if (autocreatepool)
            pool = PoolManager::Instance()->PoolForObject(t);
        if (pool) clone = pool->Pop(preAction);
    }
    // Also reached when a pool that may not grow has no idle clone left; preAction is not run on
    // this copy.
    if (!clone) {
        clone = engine::Object::Instantiate(t);
        if (clone) clone->SetName(t->Name());
    }
    return clone;
}

}  // namespace framework
