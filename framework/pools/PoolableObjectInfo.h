#pragma once
// The pool bookkeeping every clone of an ObjectPool carries: which pool it belongs to and whether it is idle
// in it. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace framework {

class ObjectPool;

class PoolableObjectInfo final : public engine::Behaviour {
  public:
    /// The pool the object goes back to; null for an object no pool made yet.
    engine::Ref<ObjectPool> poolReference;
    /// True while the object is idle in its pool.
    bool inPool = false;

    /// Pushes the object back into its pool; nothing when it has no pool or is in it already.
    void ReturnToPool();
    /// Without a pool, takes the manager's pool for this object as template.
    void CheckPool();
    /// CheckPool, then the pool.
    ObjectPool* GetPool();
    engine::Transform* CachedTransform();

  private:
    friend void DescribeType(lang::TypeBuilder<PoolableObjectInfo>& t);
    engine::Transform* cachedTransform_ = nullptr;
};

void DescribeType(lang::TypeBuilder<PoolableObjectInfo>& t);

}  // namespace framework
