#pragma once
// The common part of fluent descriptors: a descriptor under construction that registers itself in its
// container when applied. FluentGeneral adds the chaining setters and the lifetime terminators:
//
//     host::CreateService<Store>(container).BindTo<IStore>().AsSingleton();

#include <utility>
#include <vector>

#include "host/IServiceContainer.h"
#include "host/IServiceDescriptor.h"

namespace host {

class FluentDescriptorBase : public IServiceDescriptor {
  public:
    ServiceLifetime Lifetime() const override { return lifetime_; }
    const lang::Type* ImplementationType() const override { return implementationType_; }
    /// A copy of the bindings declared so far.
    std::vector<ServiceBinding> Bindings() const override { return bindings_; }
    lang::ObjectPtr ImplementationInstance() const override { return implementationInstance_; }
    ServiceFactory ImplementationFactory() const override { return implementationFactory_; }

    /// Fills in what the descriptor leaves open (its implementation type).
    virtual void Build() = 0;
    /// Build, then AddService on the target container (which copies what it needs).
    virtual void Apply() {
        Build();
        container_.AddService(*this);
    }

  protected:
    explicit FluentDescriptorBase(IServiceContainer& container) : container_(container) {}

    IServiceContainer& container_;
    std::vector<ServiceBinding> bindings_;
    ServiceLifetime lifetime_ = ServiceLifetime::Singleton;
    const lang::Type* implementationType_ = nullptr;
    lang::ObjectPtr implementationInstance_;
    ServiceFactory implementationFactory_;
};

/// Setters that return the descriptor itself, and the terminators that end a chain with a lifetime.
template <class Self>
class FluentGeneral : public FluentDescriptorBase {
  public:
    Self& SetLifetime(ServiceLifetime lifetime) {
        lifetime_ = lifetime;
        return static_cast<Self&>(*this);
    }
    /// Appends a binding (an abstraction given twice is appended twice).
    Self& BindTo(const lang::Type& abstractionType,
                 ServiceBindingOptions options = ServiceBindingOptions::None) {
        bindings_.push_back({&abstractionType, options});
        return static_cast<Self&>(*this);
    }
    template <class TAbstraction>
    Self& BindTo(ServiceBindingOptions options = ServiceBindingOptions::None) {
        return BindTo(lang::TypeOf<TAbstraction>(), options);
    }

    void AsSingleton() { SetLifetime(ServiceLifetime::Singleton).Apply(); }
    void AsScoped() { SetLifetime(ServiceLifetime::Scoped).Apply(); }
    void AsTransient() { SetLifetime(ServiceLifetime::Transient).Apply(); }

  protected:
    using FluentDescriptorBase::FluentDescriptorBase;
};

}  // namespace host
