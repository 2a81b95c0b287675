#pragma once
// Marker of the A/B records handed to the advertising manager.

#include "framework/abstractions/IAbTestData.h"

namespace framework {

class IAdvertisingAbTestData : public IAbTestData {};

void DescribeType(lang::TypeBuilder<IAdvertisingAbTestData>& t);

}  // namespace framework
