/*
 * Builds a ServiceProviderEngine from the options and passes every container call straight to it;
 * no check, lock or state is added here, so exceptions and threading rules are the engine's.
 */
#include "host/ServiceContainer.h"

#include "host/ServiceProviderEngine.h"

namespace host {

ServiceContainer::ServiceContainer(std::shared_ptr<ServiceContainerOptions> options)
    : engine_(std::make_unique<ServiceProviderEngine>(std::move(options))) {}

// Defaulted here and not in the header, because unique_ptr can delete the engine only where
// ServiceProviderEngine is a complete type.
ServiceContainer::~ServiceContainer() = default;

size_t ServiceContainer::Count() const {
    return engine_->Count();
}
void ServiceContainer::AddService(const IServiceDescriptor& descriptor) {
    engine_->AddService(descriptor);
}
bool ServiceContainer::RemoveService(const IServiceDescriptor& descriptor) {
    return engine_->RemoveService(descriptor);
}
lang::ObjectPtr ServiceContainer::GetService(const lang::Type& serviceType) {
    return engine_->GetService(serviceType);
}
std::shared_ptr<IServiceScope> ServiceContainer::CreateScope() {
    return engine_->CreateScope();
}
void ServiceContainer::Dispose() {
    engine_->Dispose();
}

void DescribeType(lang::TypeBuilder<ServiceContainer>& t) {
    t.Named("Modules.Brakken.Ioc.ServiceContainer").Interface<IServiceContainer>();
}

}  // namespace host
