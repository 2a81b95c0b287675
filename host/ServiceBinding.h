#pragma once
// One abstraction a service can be requested under, and how exclusively it holds it.

#include <cstdint>

#include "platform/lang/Type.h"

namespace host {

enum class ServiceBindingOptions : int32_t {
    None = 0,
    /// The abstraction is reserved: bound only while nothing else serves it, and nothing else binds to it
    /// while this service stays registered.
    Exclusive = 1,
    Default = 0,
};

inline bool HasExclusive(ServiceBindingOptions options) {
    return (static_cast<int32_t>(options) & static_cast<int32_t>(ServiceBindingOptions::Exclusive)) != 0;
}

struct ServiceBinding {
    const lang::Type* type = nullptr;  ///< the abstraction
    ServiceBindingOptions options = ServiceBindingOptions::None;

    friend bool operator==(const ServiceBinding&, const ServiceBinding&) = default;
};

}  // namespace host
