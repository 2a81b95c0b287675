#pragma once
// Implemented by components of pooled objects that reset or prepare themselves when their object leaves or
// re-enters its pool (see ObjectPool::Pop and ObjectPool::Push for the order). Main thread.

#include "platform/lang/Type.h"

namespace framework {

class IPoolCallback {
  public:
    virtual ~IPoolCallback() = default;
    /// On the popped object and its active descendants, after activation.
    virtual void OnCreateFromPool() = 0;
    /// On the pushed object and its active descendants, before it is parked.
    virtual void OnReturnToPool() = 0;
    /// On the popped object itself, after every OnCreateFromPool.
    virtual void OnPop() = 0;
    /// On the pushed object itself, after every OnReturnToPool.
    virtual void OnPush() = 0;
};

void DescribeType(lang::TypeBuilder<IPoolCallback>& t);

}  // namespace framework
