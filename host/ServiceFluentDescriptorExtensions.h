/*
 * Creates a fluent descriptor for the given container, optionally preset with a type or an
 * instance, and returns it by value for further chaining.
 */
#pragma once
// Entry points of the fluent registration; none registers anything until the chain ends with Apply or a
// lifetime terminator.

#include <memory>

#include "host/ServiceFluentDescriptor.h"

namespace host {

inline ServiceFluentDescriptor<> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor<>(container);
}
inline ServiceFluentDescriptor<> CreateService(IServiceContainer& container,
                                               const lang::Type& implementationType) {
    ServiceFluentDescriptor<> descriptor(container);
    // The setter's result is not returned directly: it is an lvalue reference, and returning it
    // would copy the descriptor.
    descriptor.SetImplementationType(implementationType);
    return descriptor;
}
inline ServiceFluentDescriptor<> CreateService(IServiceContainer& container,
                                               lang::ObjectPtr implementationInstance) {
    ServiceFluentDescriptor<> descriptor(container);
    descriptor.SetImplementationInstance(std::move(implementationInstance));
    return descriptor;
}
template <class T>
ServiceFluentDescriptor<T> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor<T>(container);
}
// T is deduced from the pointer's static type. A shared_ptr<Base> to a Derived registers as Base,
// whereas the ObjectPtr overload falls back to the runtime type, Derived.
template <class T>
ServiceFluentDescriptor<T> CreateService(IServiceContainer& container,
                                         std::shared_ptr<T> implementationInstance) {
    ServiceFluentDescriptor<T> descriptor(container);
    descriptor.SetImplementationInstance(std::move(implementationInstance));
    return descriptor;
}

}  // namespace host
