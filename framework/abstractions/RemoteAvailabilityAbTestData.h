#pragma once
// Whether the application may run for this user, as delivered by a remote A/B record.

#include "framework/abstractions/IAbTestData.h"

namespace framework {

class RemoteAvailabilityAbTestData : public IAbTestData {
  public:
    bool IsApplicationEnabled = true;
};

void DescribeType(lang::TypeBuilder<RemoteAvailabilityAbTestData>& t);

}  // namespace framework
