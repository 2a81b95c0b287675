#pragma once
// The framework's cancellation source: the runtime's one under the framework's name, which the store
// manager makes when it starts. It adds nothing.

#include "platform/lang/CancellationTokenSource.h"

namespace framework {

class AppCancellationTokenSource : public lang::CancellationTokenSource {
  public:
    using lang::CancellationTokenSource::CancellationTokenSource;
};

}  // namespace framework
