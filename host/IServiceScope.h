#pragma once
// Scopes: each caches its own scoped objects and disposes what it captured when it is disposed.

#include <memory>

#include "host/IServiceProvider.h"
#include "platform/lang/IDisposable.h"

namespace host {

class IServiceContainer;

class IServiceScope : public IServiceProvider, public lang::IDisposable {
  public:
    /// The container the scope belongs to (its engine, which behaves as the container).
    virtual IServiceContainer& ServiceContainer() = 0;
};

class IServiceScopeFactory {
  public:
    virtual ~IServiceScopeFactory() = default;
    /// A new, empty scope. Dispose it before its container is destroyed; it refers to the container.
    virtual std::shared_ptr<IServiceScope> CreateScope() = 0;
};

void DescribeType(lang::TypeBuilder<IServiceScope>& t);
void DescribeType(lang::TypeBuilder<IServiceScopeFactory>& t);

}  // namespace host
