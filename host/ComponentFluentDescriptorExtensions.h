#pragma once
// Entry point of the fluent registration of engine objects (host/ComponentFluentDescriptor.h); nothing is
// registered until the chain ends with Apply or a lifetime terminator.

#include "host/ComponentFluentDescriptor.h"

namespace host {

template <EngineObjectType T>
ComponentFluentDescriptor<T> CreateComponentService(IServiceContainer& container) {
    return ComponentFluentDescriptor<T>(container);
}

}  // namespace host
