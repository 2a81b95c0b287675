/*
 * Takes a snapshot of a descriptor and publishes the entity's call site once, so that other
 * threads can read it without a lock.
 */
#include "host/ServiceEntity.h"

namespace host {

// The descriptor is not kept, so a temporary one is fine.
ServiceEntity::ServiceEntity(const IServiceDescriptor& descriptor, uint64_t id)
    : lifetime_(descriptor.Lifetime()),
      implementationType_(descriptor.ImplementationType()),
      bindings_(descriptor.Bindings()),
      instance_(descriptor.ImplementationInstance()),
      factory_(descriptor.ImplementationFactory()),
      id_(id) {}

// instance_ and factory_ stay empty, since the preset site already supplies the object. Calling
// SetCallSite without the build lock is fine here: no other thread can see the entity yet.
ServiceEntity::ServiceEntity(const lang::Type& type, std::unique_ptr<ICallSite> callSite, uint64_t id)
    : lifetime_(ServiceLifetime::Singleton),
      implementationType_(&type),
      bindings_{{&type, ServiceBindingOptions::None}},
      id_(id) {
    SetCallSite(std::move(callSite));
}

// The first site wins: if A is stored and B arrives later, B is destroyed and A is returned, so
// callers must use the returned reference.
const ICallSite& ServiceEntity::SetCallSite(std::unique_ptr<ICallSite> callSite) {
    if (const ICallSite* existing = CallSite()) return *existing;
    ownedCallSite_ = std::move(callSite);
    if (ownedCallSite_->Kind() == CallSiteKind::Singleton)
        singletonSite_ = static_cast<const SingletonCallSite*>(ownedCallSite_.get());
    // The release store comes last: a thread that sees this pointer through CallSite() also sees
    // singletonSite_.
    callSite_.store(ownedCallSite_.get(), std::memory_order_release);
    return *ownedCallSite_;
}

bool ServiceEntity::Equals(const IServiceDescriptor& descriptor) const {
    return lifetime_ == descriptor.Lifetime() && implementationType_ == descriptor.ImplementationType() &&
           instance_ == descriptor.ImplementationInstance() &&
           factory_ == descriptor.ImplementationFactory() && bindings_ == descriptor.Bindings();
}

}  // namespace host
