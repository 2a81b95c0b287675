#pragma once
// Call sites: the recipe, built once per registration, by which the container makes a service's object.
// A visitor (CallSiteResolver) walks them; the lifetime sites wrap the site that makes the object.

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "host/IServiceDescriptor.h"
#include "platform/lang/Type.h"

namespace host {

class ServiceProviderEngineScope;
class ICallSiteVisitor;

enum class CallSiteKind : int32_t {
    Transient = 0,
    Scope = 1,
    Singleton = 2,
    Activator = 3,
    Constructor = 4,
    Constant = 5,
    Factory = 6,
};

class ICallSite {
  public:
    virtual ~ICallSite() = default;
    virtual CallSiteKind Kind() const = 0;
    /// The object this site produces in `scope`, made through the visitor's matching operation.
    virtual lang::ObjectPtr Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const = 0;
};

/// A ready object, whatever the lifetime; never wrapped, never captured.
class ConstantCallSite final : public ICallSite {
  public:
    explicit ConstantCallSite(lang::ObjectPtr implementationInstance)
        : implementationInstance_(std::move(implementationInstance)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Constant; }
    lang::ObjectPtr Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const lang::ObjectPtr& ImplementationInstance() const { return implementationInstance_; }

  private:
    lang::ObjectPtr implementationInstance_;
};

/// The factory's result; the factory receives the resolving scope.
class FactoryCallSite final : public ICallSite {
  public:
    FactoryCallSite(ServiceFactory implementationFactory, const lang::Type& implementationType)
        : implementationFactory_(std::move(implementationFactory)), implementationType_(implementationType) {}
    CallSiteKind Kind() const override { return CallSiteKind::Factory; }
    lang::ObjectPtr Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const ServiceFactory& ImplementationFactory() const { return implementationFactory_; }
    const lang::Type& ImplementationType() const { return implementationType_; }

  private:
    ServiceFactory implementationFactory_;
    const lang::Type& implementationType_;
};

/// A new object from the chosen constructor; each parameter resolved as a full request of its service type
/// (a std::shared_ptr<T> parameter asks for T).
class ConstructorCallSite final : public ICallSite {
  public:
    ConstructorCallSite(const lang::Constructor& constructorInfo, std::vector<const lang::Type*> serviceTypes)
        : constructorInfo_(constructorInfo), serviceTypes_(std::move(serviceTypes)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Constructor; }
    lang::ObjectPtr Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const lang::Constructor& ConstructorInfo() const { return constructorInfo_; }
    const std::vector<const lang::Type*>& ServiceTypes() const { return serviceTypes_; }

  private:
    const lang::Constructor& constructorInfo_;
    std::vector<const lang::Type*> serviceTypes_;
};

/// A new object from the parameterless constructor.
class ActivatorCallSite final : public ICallSite {
  public:
    explicit ActivatorCallSite(const lang::Type& implementationType)
        : implementationType_(implementationType) {}
    CallSiteKind Kind() const override { return CallSiteKind::Activator; }
    lang::ObjectPtr Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const lang::Type& ImplementationType() const { return implementationType_; }

  private:
    const lang::Type& implementationType_;
};

/// The inner site's object, new on every request.
class TransientCallSite final : public ICallSite {
  public:
    explicit TransientCallSite(std::unique_ptr<ICallSite> callSite) : callSite_(std::move(callSite)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Transient; }
    lang::ObjectPtr Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const ICallSite& CallSite() const { return *callSite_; }

  private:
    std::unique_ptr<ICallSite> callSite_;
};

/// The object cached under CacheKey in the resolving scope. The key is the registration's identity, so a
/// later registration of the same implementation type never receives an object made for an earlier one.
class ScopedCallSite : public ICallSite {
  public:
    ScopedCallSite(std::unique_ptr<ICallSite> callSite, uint64_t cacheKey)
        : callSite_(std::move(callSite)), cacheKey_(cacheKey) {}
    CallSiteKind Kind() const override { return CallSiteKind::Scope; }
    lang::ObjectPtr Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const ICallSite& CallSite() const { return *callSite_; }
    uint64_t CacheKey() const { return cacheKey_; }

  private:
    std::unique_ptr<ICallSite> callSite_;
    uint64_t cacheKey_;
};

/// The object cached in the root scope. Once made it is also kept here, so later requests read it without
/// taking the root scope's lock.
class SingletonCallSite final : public ScopedCallSite {
  public:
    using ScopedCallSite::ScopedCallSite;
    CallSiteKind Kind() const override { return CallSiteKind::Singleton; }
    lang::ObjectPtr Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    /// The object once published, else nullptr. Safe from any thread.
    const lang::ObjectPtr* Resolved() const {
        return resolved_.load(std::memory_order_acquire) ? &value_ : nullptr;
    }
    /// Publishes the object; once only, under the root scope's lock.
    void Publish(lang::ObjectPtr value) const {
        value_ = std::move(value);
        resolved_.store(true, std::memory_order_release);
    }

  private:
    mutable lang::ObjectPtr value_;
    mutable std::atomic<bool> resolved_{false};
};

class ICallSiteVisitor {
  public:
    virtual ~ICallSiteVisitor() = default;
    virtual lang::ObjectPtr VisitTransientCallSite(const TransientCallSite& site,
                                                   ServiceProviderEngineScope& scope) = 0;
    virtual lang::ObjectPtr VisitScopedCallSite(const ScopedCallSite& site,
                                                ServiceProviderEngineScope& scope) = 0;
    virtual lang::ObjectPtr VisitSingletonCallSite(const SingletonCallSite& site,
                                                   ServiceProviderEngineScope& scope) = 0;
    virtual lang::ObjectPtr VisitActivatorCallSite(const ActivatorCallSite& site,
                                                   ServiceProviderEngineScope& scope) = 0;
    virtual lang::ObjectPtr VisitConstructorCallSite(const ConstructorCallSite& site,
                                                     ServiceProviderEngineScope& scope) = 0;
    virtual lang::ObjectPtr VisitConstantCallSite(const ConstantCallSite& site,
                                                  ServiceProviderEngineScope& scope) = 0;
    virtual lang::ObjectPtr VisitFactoryCallSite(const FactoryCallSite& site,
                                                 ServiceProviderEngineScope& scope) = 0;
};

inline lang::ObjectPtr ConstantCallSite::Accept(ICallSiteVisitor& v, ServiceProviderEngineScope& s) const {
    return v.VisitConstantCallSite(*this, s);
}
inline lang::ObjectPtr FactoryCallSite::Accept(ICallSiteVisitor& v, ServiceProviderEngineScope& s) const {
    return v.VisitFactoryCallSite(*this, s);
}
inline lang::ObjectPtr ConstructorCallSite::Accept(ICallSiteVisitor& v, ServiceProviderEngineScope& s) const {
    return v.VisitConstructorCallSite(*this, s);
}
inline lang::ObjectPtr ActivatorCallSite::Accept(ICallSiteVisitor& v, ServiceProviderEngineScope& s) const {
    return v.VisitActivatorCallSite(*this, s);
}
inline lang::ObjectPtr TransientCallSite::Accept(ICallSiteVisitor& v, ServiceProviderEngineScope& s) const {
    return v.VisitTransientCallSite(*this, s);
}
inline lang::ObjectPtr ScopedCallSite::Accept(ICallSiteVisitor& v, ServiceProviderEngineScope& s) const {
    return v.VisitScopedCallSite(*this, s);
}
inline lang::ObjectPtr SingletonCallSite::Accept(ICallSiteVisitor& v, ServiceProviderEngineScope& s) const {
    return v.VisitSingletonCallSite(*this, s);
}

}  // namespace host
