/*
 * Holds the values of one registration: lifetime, implementation type, bindings, and at most one
 * source, either a ready instance or a factory. The untyped specialisation stores everything and
 * answers the interface; the typed template only fixes the type and converts its source before
 * passing it to that base. With neither source set, both read as empty. A container reads the
 * values through the virtual accessors, so it does not need to know which form it was given.
 */
#pragma once
// Immutable descriptors. ServiceDescriptor<> names its implementation type at run time;
// ServiceDescriptor<TImplementation> fixes it to TImplementation, with a typed instance or factory.

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/IServiceDescriptor.h"
#include "platform/lang/Exceptions.h"

namespace host {

// The default argument lets ServiceDescriptor<> name the untyped form, which is also the base of
// each typed one.
template <class TImplementation = void>
class ServiceDescriptor;

template <>
class ServiceDescriptor<void> : public IServiceDescriptor {
  public:
    ServiceDescriptor(ServiceLifetime lifetime, const lang::Type& implementationType,
                      std::vector<ServiceBinding> bindings)
        : ServiceDescriptor(lifetime, &implementationType, std::move(bindings), nullptr, nullptr) {}
    ServiceDescriptor(ServiceLifetime lifetime, const lang::Type& implementationType,
                      std::vector<ServiceBinding> bindings, ServiceFactory factory)
        : ServiceDescriptor(lifetime, &implementationType, std::move(bindings), nullptr, std::move(factory)) {
    }
    /// A ready instance: lifetime Singleton, implementation type the instance's runtime type.
    ServiceDescriptor(lang::ObjectPtr instance, std::vector<ServiceBinding> bindings)
        : lifetime_(ServiceLifetime::Singleton),
          implementationType_(RuntimeTypeOf(instance)),  // members initialise in order: before instance_
          bindings_(std::move(bindings)),
          instance_(std::move(instance)) {}

    ServiceLifetime Lifetime() const override { return lifetime_; }
    const lang::Type* ImplementationType() const override { return implementationType_; }
    // Returns a fresh copy, so a caller may change its vector without affecting the descriptor.
    std::vector<ServiceBinding> Bindings() const override { return bindings_; }
    lang::ObjectPtr ImplementationInstance() const override { return instance_; }
    ServiceFactory ImplementationFactory() const override { return factory_; }

  protected:
    // Takes the type as a pointer, which is stored without ownership, so the lang::Type has to
    // outlive the descriptor.
    ServiceDescriptor(ServiceLifetime lifetime, const lang::Type* implementationType,
                      std::vector<ServiceBinding> bindings, lang::ObjectPtr instance, ServiceFactory factory)
        : lifetime_(lifetime),
          implementationType_(implementationType),
          bindings_(std::move(bindings)),
          instance_(std::move(instance)),
          factory_(std::move(factory)) {}

  private:
    // Static because it runs while the members are still being initialised. A null instance has no
    // runtime type to read, so it is rejected before anything is stored.
    static const lang::Type* RuntimeTypeOf(const lang::ObjectPtr& instance) {
        if (!instance) throw lang::ArgumentNullException("implementationInstance");
        return instance.RuntimeType();
    }

    ServiceLifetime lifetime_;
    // Has to stay declared above instance_: members initialise in declaration order, and the
    // instance constructor reads the type before moving the instance away.
    const lang::Type* implementationType_;
    std::vector<ServiceBinding> bindings_;
    lang::ObjectPtr instance_;
    ServiceFactory factory_;
};

// The implementation type is TImplementation even when the object is of a derived class. A
// shared_ptr<Base> that points at a Derived is registered as Base here, while the untyped instance
// constructor would take Derived from the runtime type.
template <class TImplementation>
class ServiceDescriptor : public ServiceDescriptor<void> {
  public:
    ServiceDescriptor(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings)
        : ServiceDescriptor<void>(lifetime, &lang::TypeOf<TImplementation>(), std::move(bindings), nullptr,
                                  nullptr) {}
    /// `factory(IServiceProvider&)` returns a std::shared_ptr<TImplementation>.
    template <class F>
    requires std::is_invocable_r_v<std::shared_ptr<TImplementation>, F&, IServiceProvider&> ServiceDescriptor(
        ServiceLifetime lifetime, std::vector<ServiceBinding> bindings, F factory)
        : ServiceDescriptor<void>(lifetime, &lang::TypeOf<TImplementation>(), std::move(bindings), nullptr,
                                  Wrap(std::move(factory))) {}
    /// A ready instance: lifetime Singleton.
    ServiceDescriptor(std::shared_ptr<TImplementation> instance, std::vector<ServiceBinding> bindings)
        : ServiceDescriptor<void>(ServiceLifetime::Singleton, &lang::TypeOf<TImplementation>(),
                                  std::move(bindings), lang::ObjectPtr(std::move(instance)), nullptr) {}

    // Turns a typed callable into the untyped ServiceFactory; ServiceFluentDescriptor<T> uses it
    // too. The result is converted to shared_ptr<TImplementation> first, so a callable returning a
    // pointer to a derived class still yields an object typed as TImplementation.
    template <class F>
    static ServiceFactory Wrap(F factory) {
        // The lambda is mutable so that callables with a non-const operator() can be called.
        return ServiceFactory([f = std::move(factory)](IServiceProvider& provider) mutable {
            return lang::ObjectPtr(std::shared_ptr<TImplementation>(f(provider)));
        });
    }
};

}  // namespace host
