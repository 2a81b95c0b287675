#pragma once
// Private to the container: one registration as the container keeps it, with its cached call site.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/ICallSite.h"
#include "host/IServiceDescriptor.h"

namespace host {

class ServiceEntity {
  public:
    /// Copies the descriptor's values once. `id` keys the objects scopes cache for it.
    ServiceEntity(const IServiceDescriptor& descriptor, uint64_t id);
    /// A built-in entity: a singleton bound to `type` with a preset call site.
    ServiceEntity(const lang::Type& type, std::unique_ptr<ICallSite> callSite, uint64_t id);

    ServiceLifetime Lifetime() const { return lifetime_; }
    const lang::Type* ImplementationType() const { return implementationType_; }
    const std::vector<ServiceBinding>& Bindings() const { return bindings_; }
    const lang::ObjectPtr& ImplementationInstance() const { return instance_; }
    const ServiceFactory& ImplementationFactory() const { return factory_; }
    uint64_t Id() const { return id_; }

    /// The cached call site, or nullptr until one was built. Safe from any thread.
    const ICallSite* CallSite() const { return callSite_.load(std::memory_order_acquire); }
    /// Stores the call site; a site stored earlier is kept. Callers hold the engine's build lock.
    const ICallSite& SetCallSite(std::unique_ptr<ICallSite> callSite);
    /// The call site when it is a singleton's, for the resolved-object fast path; read it only after
    /// CallSite() returned non-null.
    const SingletonCallSite* SingletonSite() const { return singletonSite_; }

    /// Same lifetime, implementation type, instance, factory and bindings (in order).
    bool Equals(const IServiceDescriptor& descriptor) const;

  private:
    ServiceLifetime lifetime_;
    const lang::Type* implementationType_;
    std::vector<ServiceBinding> bindings_;
    lang::ObjectPtr instance_;
    ServiceFactory factory_;
    uint64_t id_;
    std::unique_ptr<ICallSite> ownedCallSite_;
    const SingletonCallSite* singletonSite_ = nullptr;  ///< written before callSite_ is published
    std::atomic<const ICallSite*> callSite_{nullptr};
};

}  // namespace host
