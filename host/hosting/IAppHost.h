#pragma once
// The application host: the start-up frame that owns the service container and the event aggregator of an
// application, starts its plugins and tells its lifecycle handlers about launch, resume, pause and quit.
// The active host is reached through AppHost (host/hosting/AppHost.h).

#include <memory>

#include "platform/lang/Task.h"

namespace lang {
template <class T>
class TypeBuilder;
}

namespace host {

class IAppLifecycleDispatcher;
class IEventAggregator;
class IServiceContainer;
class IStorageService;

class IAppHost {
  public:
    virtual ~IAppHost() = default;
    virtual IServiceContainer& ServiceContainer() = 0;
    virtual IEventAggregator& EventAggregator() = 0;
    virtual IAppLifecycleDispatcher& AppLifecycleDispatcher() = 0;
    /// The storage service registered in the host's container; InvalidOperationException when none is.
    virtual std::shared_ptr<IStorageService> StorageService() = 0;
    /// Attaches the host, starts its plugins and dispatches launch (see CommonAppHost).
    virtual lang::Task<void> RunAsync() = 0;
};

void DescribeType(lang::TypeBuilder<IAppHost>& t);

}  // namespace host
