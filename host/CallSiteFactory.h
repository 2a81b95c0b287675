#pragma once
// Builds a registration's call site once: which constructor to use, which services fill its parameters,
// whether the services it depends on lead back to it. Nothing is constructed here.

#include <memory>

#include "host/CallSiteChain.h"
#include "host/ICallSite.h"

namespace host {

class ServiceEntity;
class ServiceProviderEngine;

class CallSiteFactory {
  public:
    explicit CallSiteFactory(ServiceProviderEngine& engine) : engine_(engine) {}

    /// The entity's call site: the cached one, or one built now (under the engine's build lock) and stored in
    /// the entity. A failed build stores nothing, so the next request tries again.
    const ICallSite& GetCallSite(ServiceEntity& entity, CallSiteChain& chain);
    /// Instance: constant. Factory: factory site. Otherwise a constructor or activator site. Wrapped by
    /// lifetime, except a constant.
    std::unique_ptr<ICallSite> CreateCallSite(ServiceEntity& entity, CallSiteChain& chain);
    /// The constructor choice for an implementation type.
    std::unique_ptr<ICallSite> CreateConstructorCallSite(const lang::Type& implementationType,
                                                         CallSiteChain& chain);

    /// What a parameter asks the container for: T for std::shared_ptr<T>, else the parameter type itself.
    static const lang::Type& ServiceTypeOf(const lang::Type& parameterType);

  private:
    /// Whether the container serves `serviceType` now; builds the serving entities' call sites on the way.
    bool Probe(const lang::Type& serviceType, CallSiteChain& chain);

    ServiceProviderEngine& engine_;
};

}  // namespace host
