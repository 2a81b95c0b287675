/*
 * Builds a typed descriptor with a single binding and hands it to the container in the same call.
 * The type-only and factory forms go through detail::Add, while the instance form builds its
 * descriptor directly. The concepts reject unrelated types and unsuitable factories at compile
 * time, and they also keep the overloads apart. Each call registers TImplementation itself, and
 * the engine accepts an implementation type only once, so a service with two abstractions needs
 * one descriptor with two bindings, not two calls.
 */
#pragma once
// Short registration helpers: one binding to TAbstraction (which TImplementation must derive from), by
// lifetime and source.
//
//     host::AddSingletonService<Store, IStore>(container);
//     host::AddSingletonService<Store, IStore>(container, std::make_shared<Store>());
//     host::AddTransientService<Store, IStore>(container, [](host::IServiceProvider& p) { ... });

#include <memory>
#include <type_traits>

#include "host/IServiceContainer.h"
#include "host/ServiceDescriptor.h"

namespace host {

// A class counts as its own base here, so AddSingletonService<Store, Store> is allowed and binds
// Store to itself. TImplementation must be a complete type at this point.
template <class TImplementation, class TAbstraction>
concept ImplementationOf =
    std::is_class_v<TImplementation> && std::is_base_of_v<TAbstraction, TImplementation>;

// Tests a call on F& because the stored callable is invoked as an lvalue. The result only has to
// convert, so a factory for Store may return a shared_ptr to a class derived from Store.
template <class F, class TImplementation>
concept FactoryOf = std::is_invocable_r_v<std::shared_ptr<TImplementation>, F&, IServiceProvider&>;

namespace detail {
// Source is empty or holds one factory. The descriptor is a temporary that lives only until
// AddService returns, so the container has to copy what it needs during the call.
template <class TImplementation, class TAbstraction, class... Source>
void Add(IServiceContainer& container, ServiceLifetime lifetime, ServiceBindingOptions options,
         Source&&... source) {
    // Without a source the descriptor carries neither instance nor factory. A factory goes last,
    // after the bindings, as the typed constructor expects.
    if constexpr (sizeof...(Source) == 0)
        container.AddService(
            ServiceDescriptor<TImplementation>(lifetime, {{&lang::TypeOf<TAbstraction>(), options}}));
    else
        container.AddService(ServiceDescriptor<TImplementation>(
            lifetime, {{&lang::TypeOf<TAbstraction>(), options}}, std::forward<Source>(source)...));
}
}  // namespace detail

template <class TImplementation, class TAbstraction>
requires ImplementationOf<TImplementation, TAbstraction>
void AddSingletonService(IServiceContainer& container,
                         ServiceBindingOptions options = ServiceBindingOptions::Default) {
    detail::Add<TImplementation, TAbstraction>(container, ServiceLifetime::Singleton, options);
}

// Takes no lifetime, since a ready object can only be a singleton; that is why scoped and
// transient services have no such overload. It bypasses detail::Add because this descriptor
// constructor takes the instance first.
template <class TImplementation, class TAbstraction>
requires ImplementationOf<TImplementation, TAbstraction>
void AddSingletonService(IServiceContainer& container,
                         std::shared_ptr<TImplementation> implementationInstance,
                         ServiceBindingOptions options = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptor<TImplementation>(std::move(implementationInstance),
                                                            {{&lang::TypeOf<TAbstraction>(), options}}));
}

// A shared_ptr or a ServiceBindingOptions value as second argument is not callable, so FactoryOf
// drops this overload and one of the two above is chosen.
template <class TImplementation, class TAbstraction, FactoryOf<TImplementation> F>
requires ImplementationOf<TImplementation, TAbstraction>
void AddSingletonService(IServiceContainer& container, F implementationFactory,
                         ServiceBindingOptions options = ServiceBindingOptions::Default) {
    detail::Add<TImplementation, TAbstraction>(container, ServiceLifetime::Singleton, options,
                                               std::move(implementationFactory));
}

// GetService on the container resolves in the root scope, so separate objects per scope appear
// only when requests go through scopes made by CreateScope.
template <class TImplementation, class TAbstraction>
requires ImplementationOf<TImplementation, TAbstraction>
void AddScopedService(IServiceContainer& container,
                      ServiceBindingOptions options = ServiceBindingOptions::Default) {
    detail::Add<TImplementation, TAbstraction>(container, ServiceLifetime::Scoped, options);
}

template <class TImplementation, class TAbstraction, FactoryOf<TImplementation> F>
requires ImplementationOf<TImplementation, TAbstraction>
void AddScopedService(IServiceContainer& container, F implementationFactory,
                      ServiceBindingOptions options = ServiceBindingOptions::Default) {
    detail::Add<TImplementation, TAbstraction>(container, ServiceLifetime::Scoped, options,
                                               std::move(implementationFactory));
}

template <class TImplementation, class TAbstraction>
requires ImplementationOf<TImplementation, TAbstraction>
void AddTransientService(IServiceContainer& container,
                         ServiceBindingOptions options = ServiceBindingOptions::Default) {
    detail::Add<TImplementation, TAbstraction>(container, ServiceLifetime::Transient, options);
}

// The factory has to be callable repeatedly, as one registration serves many requests; it should
// not give away captured state on its first call.
template <class TImplementation, class TAbstraction, FactoryOf<TImplementation> F>
requires ImplementationOf<TImplementation, TAbstraction>
void AddTransientService(IServiceContainer& container, F implementationFactory,
                         ServiceBindingOptions options = ServiceBindingOptions::Default) {
    detail::Add<TImplementation, TAbstraction>(container, ServiceLifetime::Transient, options,
                                               std::move(implementationFactory));
}

}  // namespace host
