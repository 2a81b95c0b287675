#pragma once
// The contract of a service in the start-up queue. The queue calls InitializeService once, on the main
// thread; the service reports back once, through one of the two callbacks, on the main thread (work done
// elsewhere comes back through the Scheduler first). Completion binds the service and starts the next one;
// an error report passes the status to the queue's error callback (Warning then counts as completion). A
// queued object without this contract counts as complete at once.

#include <functional>

#include "framework/services/InitializationStatus.h"
#include "host/IServiceContainer.h"

namespace framework {

class IInitializableService {
  public:
    using CompleteCallback = std::function<void()>;
    using ErrorCallback = std::function<void(IInitializableService& service, InitializationStatus status)>;

    virtual ~IInitializableService() = default;
    virtual void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                                   ErrorCallback onErrorCallback) = 0;
};

void DescribeType(lang::TypeBuilder<IInitializableService>& t);

}  // namespace framework
