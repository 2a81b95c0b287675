/*
 * Collects a registration step by step through setters that return the descriptor itself, so calls
 * can be chained. The values sit in the FluentGeneral base, and Build settles the implementation
 * type from them. Calling a setter again replaces the earlier value.
 */
#pragma once
// Fluent descriptors. ServiceFluentDescriptor<> works with types named at run time and takes the
// instance's runtime type as the implementation type when none is set; ServiceFluentDescriptor<T> always
// registers under T, whatever the instance's class.

#include <memory>
#include <type_traits>
#include <utility>

#include "host/FluentDescriptorBase.h"
#include "host/ServiceDescriptor.h"

namespace host {

template <class T = void>
class ServiceFluentDescriptor;

template <>
class ServiceFluentDescriptor<void> final : public FluentGeneral<ServiceFluentDescriptor<void>> {
  public:
    explicit ServiceFluentDescriptor(IServiceContainer& container) : FluentGeneral(container) {}

    // Only the address is kept, so the type object has to outlive the descriptor.
    ServiceFluentDescriptor& SetImplementationType(const lang::Type& implementationType) {
        implementationType_ = &implementationType;
        return *this;
    }
    template <class TImplementation>
    ServiceFluentDescriptor& SetImplementationType() {
        return SetImplementationType(lang::TypeOf<TImplementation>());
    }
    ServiceFluentDescriptor& SetImplementationInstance(lang::ObjectPtr implementationInstance) {
        implementationInstance_ = std::move(implementationInstance);
        return *this;
    }
    // Build cannot infer a type from a factory, so with this source the implementation type has to
    // be set explicitly.
    ServiceFluentDescriptor& SetImplementationFactory(ServiceFactory implementationFactory) {
        implementationFactory_ = std::move(implementationFactory);
        return *this;
    }

    // An explicitly set type wins: with type Base and an instance of Derived, Base stays. With
    // neither a type nor an instance the type remains null.
    void Build() override {
        if (!implementationType_ && implementationInstance_)
            implementationType_ = implementationInstance_.RuntimeType();
    }
};

// The base depends on T, so its members are reached through this->; without it the compiler would
// not look them up there.
template <class T>
class ServiceFluentDescriptor final : public FluentGeneral<ServiceFluentDescriptor<T>> {
  public:
    explicit ServiceFluentDescriptor(IServiceContainer& container)
        : FluentGeneral<ServiceFluentDescriptor>(container) {}

    ServiceFluentDescriptor& SetImplementationInstance(std::shared_ptr<T> implementationInstance) {
        this->implementationInstance_ = lang::ObjectPtr(std::move(implementationInstance));
        return *this;
    }
    /// `factory(IServiceProvider&)` returns a std::shared_ptr<T>.
    template <class F>
    requires std::is_invocable_r_v<std::shared_ptr<T>, F&, IServiceProvider&> ServiceFluentDescriptor&
    SetImplementationFactory(F factory) {
        // Uses the same wrapping as ServiceDescriptor<T>, so both routes yield objects typed as T.
        this->implementationFactory_ = ServiceDescriptor<T>::Wrap(std::move(factory));
        return *this;
    }

    // Sets the type unconditionally, so it is present with an instance, with a factory or with no
    // source at all.
    void Build() override { this->implementationType_ = &lang::TypeOf<T>(); }
};

}  // namespace host
