#pragma once
// A component that puts itself back to its first state when its object returns to a unit-group pool.

#include "platform/lang/Type.h"

namespace framework::general {

class IPoolRestorable {
  public:
    virtual ~IPoolRestorable() = default;
    /// Called on the returning object's own components (not its children's), before it is parked.
    virtual void Restore() = 0;
};

void DescribeType(lang::TypeBuilder<IPoolRestorable>& t);

}  // namespace framework::general
