#pragma once
// The marker of every A/B record.

#include "platform/lang/Type.h"

namespace framework {

class IAbTestData {
  public:
    virtual ~IAbTestData() = default;
};

void DescribeType(lang::TypeBuilder<IAbTestData>& t);

}  // namespace framework
