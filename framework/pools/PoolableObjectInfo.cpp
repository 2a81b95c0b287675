/*
 * Links an object to its pool: returning goes through the stored reference, and asking for a pool
 * makes one when that reference is empty.
 */
#include "framework/pools/PoolableObjectInfo.h"

#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolManager.h"
#include "platform/engine/core/GameObject.h"

namespace framework {

void DescribeType(lang::TypeBuilder<PoolableObjectInfo>& t) {
    t.Named("Modules.General.Obsolete.PoolableObjectInfo")
        .Base<engine::Behaviour>()
        .Field("poolReference", &PoolableObjectInfo::poolReference)
        .Field("inPool", &PoolableObjectInfo::inPool);
}

void PoolableObjectInfo::ReturnToPool() {
    // Testing inPool here makes a repeated return silent; calling Push directly would log a
    // warning.
    if (ObjectPool* pool = poolReference.Get(); pool && !inPool) pool->Push(GetGameObject());
}

void PoolableObjectInfo::CheckPool() {
    // A destroyed pool also counts as none. The object becomes the new pool's template and, once
    // returned, one of its idle objects too.
    if (!poolReference) poolReference = PoolManager::Instance()->PoolForObject(GetGameObject());
}

ObjectPool* PoolableObjectInfo::GetPool() {
    CheckPool();
    return poolReference.Get();
}

engine::Transform* PoolableObjectInfo::CachedTransform() {
    if (!cachedTransform_) cachedTransform_ = GetTransform();
    return cachedTransform_;
}

}  // namespace framework
