#pragma once
// Returning objects to their pools, and pooled cloning. Main thread.

#include "framework/pools/ObjectPool.h"

namespace framework {

class ObjectPoolHelper {
  public:
    /// Back to its pool when it has PoolableObjectInfo (nothing when it is idle already); any other object is
    /// destroyed. Null does nothing.
    static void ReturnToPool(engine::GameObject* object);
    /// A clone from the pool of `t` (its PoolableObjectInfo's pool, else with `autocreatepool` the manager's
    /// pool for it); without a pool, a pooled clone or a running application, a plain copy named like `t`
    /// (no callbacks, not pooled).
    static engine::GameObject* Clone(engine::GameObject* t, bool autocreatepool = true,
                                     const ObjectPool::PreAction& preAction = {});
};

}  // namespace framework
