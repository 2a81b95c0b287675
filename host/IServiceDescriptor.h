#pragma once
// How a service is obtained (an implementation type to construct, a ready instance or a factory), its
// lifetime, and the abstractions it is bound to.

#include <vector>

#include "host/ServiceBinding.h"
#include "host/ServiceLifetime.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Type.h"

namespace host {

class IServiceProvider;

/// Makes the service's object; receives the scope that resolves. Compared by identity (lang::Delegate).
using ServiceFactory = lang::Delegate<lang::ObjectPtr(IServiceProvider&)>;

class IServiceDescriptor {
  public:
    virtual ~IServiceDescriptor() = default;
    virtual ServiceLifetime Lifetime() const = 0;
    /// nullptr when none is known (such a descriptor is rejected).
    virtual const lang::Type* ImplementationType() const = 0;
    /// In the order they were declared.
    virtual std::vector<ServiceBinding> Bindings() const = 0;
    virtual lang::ObjectPtr ImplementationInstance() const = 0;
    virtual ServiceFactory ImplementationFactory() const = 0;
};

}  // namespace host
