#pragma once
// The Huawei services start-up contract (no implementation in this program).

#include <string>

#include "framework/services/IInitializableService.h"

namespace framework {

class IHuaweiServices : public IInitializableService {
  public:
    virtual std::string GetAdvertisingIdentifier() = 0;
};

void DescribeType(lang::TypeBuilder<IHuaweiServices>& t);

}  // namespace framework
