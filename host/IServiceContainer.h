#pragma once
// The service container: the registry through which modules find each other. Registration is by
// descriptor (host/IServiceDescriptor.h) or through the helpers of host/ServiceDescriptorExtensions.h and
// host/ServiceFluentDescriptorExtensions.h; resolution through host/IServiceProvider.h. Safe from any thread.

#include <cstddef>

#include "host/IServiceScope.h"

namespace host {

class IServiceDescriptor;

class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public lang::IDisposable {
  public:
    /// Registered implementation types, the three built-in ones (IServiceProvider, IServiceContainer,
    /// IServiceScopeFactory) included. Still answers after Dispose.
    virtual size_t Count() const = 0;
    /// Registers a service; a rejected registration throws and leaves the registry as it was.
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
    /// Removes the service registered under the descriptor's implementation type when it equals the
    /// descriptor; false (and no change) otherwise.
    virtual bool RemoveService(const IServiceDescriptor& descriptor) = 0;

    using IServiceProvider::GetService;
};

void DescribeType(lang::TypeBuilder<IServiceContainer>& t);

}  // namespace host
