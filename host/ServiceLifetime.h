#pragma once
// How long the object of a registered service lives.

#include <cstdint>

namespace host {

enum class ServiceLifetime : int32_t {
    Singleton = 0,  ///< one object, kept by the root scope until the container is disposed
    Scoped = 1,     ///< one object per scope (requested from the container itself: one, as a singleton)
    Transient = 2,  ///< a new object on every request
};

}  // namespace host
