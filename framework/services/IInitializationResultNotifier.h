#pragma once
// The overall result of a group of back-ends (implemented by the managers that derive from
// ServicesInitializer). Raised on the main thread.

#include "framework/services/InitializationStatus.h"
#include "platform/lang/Event.h"

namespace framework {

class IInitializationResultNotifier {
  public:
    virtual ~IInitializationResultNotifier() = default;
    virtual lang::Event<InitializationStatus>& OnInitialized() = 0;
};

void DescribeType(lang::TypeBuilder<IInitializationResultNotifier>& t);

}  // namespace framework
