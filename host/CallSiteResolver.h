#pragma once
// Makes objects by walking call sites in a resolving scope. Scoped and singleton objects are made under
// their scope's lock (the root scope's for singletons), dependencies included. Constructions and factory
// calls running on a thread are tracked, so a cycle that call sites built at different times hide (possible
// when defaults may be injected) is reported as a cycle instead of recursing without end.

#include "host/ICallSite.h"

namespace host {

class ServiceProviderEngine;

class CallSiteResolver final : public ICallSiteVisitor {
  public:
    explicit CallSiteResolver(ServiceProviderEngine& engine) : engine_(engine) {}

    lang::ObjectPtr VisitTransientCallSite(const TransientCallSite& site,
                                           ServiceProviderEngineScope& scope) override;
    lang::ObjectPtr VisitScopedCallSite(const ScopedCallSite& site,
                                        ServiceProviderEngineScope& scope) override;
    lang::ObjectPtr VisitSingletonCallSite(const SingletonCallSite& site,
                                           ServiceProviderEngineScope& scope) override;
    lang::ObjectPtr VisitActivatorCallSite(const ActivatorCallSite& site,
                                           ServiceProviderEngineScope& scope) override;
    lang::ObjectPtr VisitConstructorCallSite(const ConstructorCallSite& site,
                                             ServiceProviderEngineScope& scope) override;
    lang::ObjectPtr VisitConstantCallSite(const ConstantCallSite& site,
                                          ServiceProviderEngineScope& scope) override;
    lang::ObjectPtr VisitFactoryCallSite(const FactoryCallSite& site,
                                         ServiceProviderEngineScope& scope) override;

  private:
    lang::ObjectPtr Cached(const ScopedCallSite& site, ServiceProviderEngineScope& scope);

    ServiceProviderEngine& engine_;
};

}  // namespace host
