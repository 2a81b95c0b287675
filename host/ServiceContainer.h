#pragma once
// The application's dependency-injection container (see host/IServiceContainer.h). It forwards every
// operation to its engine; requesting IServiceProvider, IServiceContainer or IServiceScopeFactory yields
// that engine (a non-owning pointer), which behaves as this container.

#include <memory>

#include "host/IServiceContainer.h"
#include "host/ServiceContainerOptions.h"

namespace host {

class ServiceProviderEngine;

class ServiceContainer final : public IServiceContainer {
  public:
    /// Null options mean ServiceContainerOptions::Default(). The container reads the options object it is
    /// given whenever it needs a flag.
    explicit ServiceContainer(std::shared_ptr<ServiceContainerOptions> options = nullptr);
    ~ServiceContainer() override;
    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;

    size_t Count() const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    lang::ObjectPtr GetService(const lang::Type& serviceType) override;
    using IServiceProvider::GetService;
    std::shared_ptr<IServiceScope> CreateScope() override;
    /// After Dispose, AddService, RemoveService, CreateScope and GetService throw ObjectDisposedException
    /// naming "IServiceContainer"; Count still answers.
    void Dispose() override;

  private:
    std::unique_ptr<ServiceProviderEngine> engine_;
};

void DescribeType(lang::TypeBuilder<ServiceContainer>& t);

}  // namespace host
