// Registry declarations of the container's interfaces (each declared in its own header).

#include "host/IServiceContainer.h"

namespace host {

void DescribeType(lang::TypeBuilder<IServiceProvider>& t) {
    t.Named("System.IServiceProvider").AsInterface();
}

void DescribeType(lang::TypeBuilder<IServiceScopeFactory>& t) {
    t.Named("Modules.Brakken.Ioc.IServiceScopeFactory").AsInterface();
}

// A scope is described as a provider and as disposable but, unlike IServiceContainer, not as a
// scope factory.
void DescribeType(lang::TypeBuilder<IServiceScope>& t) {
    t.Named("Modules.Brakken.Ioc.IServiceScope")
        .AsInterface()
        .Interface<IServiceProvider>()
        .Interface<lang::IDisposable>();
}

// ServiceContainer and ServiceProviderEngine list only IServiceContainer in their own
// descriptions; the provider, scope factory and disposable interfaces come from this list.
void DescribeType(lang::TypeBuilder<IServiceContainer>& t) {
    t.Named("Modules.Brakken.Ioc.IServiceContainer")
        .AsInterface()
        .Interface<IServiceProvider>()
        .Interface<IServiceScopeFactory>()
        .Interface<lang::IDisposable>();
}

}  // namespace host
