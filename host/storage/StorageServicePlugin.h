#pragma once
// Brings the storage service into a host (layer PostInternal, 90): configuring registers the service as the
// exclusive IStorageService singleton (StorageServiceGeneric on this desktop); running adds it to the
// host's lifecycle handlers at (90, -1000), so every pause saves the data sources, and hands it the
// configuration. Plugins of lower layers find the service registered and configured.

#include <memory>

#include "host/hosting/IAppHostPlugin.h"
#include "host/storage/StorageServiceConfig.h"

namespace host {

class StorageServicePlugin final : public IAppHostPlugin {
  public:
    /// The handler order of the service within its layer.
    static constexpr int32_t HandlerOrder = -1000;

    explicit StorageServicePlugin(std::shared_ptr<StorageServiceConfig> config);

    StorageServiceConfig& Config() { return *config_; }

    AppHostLayer Layer() const override { return AppHostLayer::PostInternal; }
    void Setup(IAppHostBuilder&) override {}
    lang::Task<void> ConfigureAsync(IAppHost& appHost) override;
    /// The service found must derive from StorageServiceBase (InvalidCastException otherwise).
    lang::Task<void> RunAsync(IAppHost& appHost) override;

  private:
    std::shared_ptr<StorageServiceConfig> config_;
};

void DescribeType(lang::TypeBuilder<StorageServicePlugin>& t);

}  // namespace host
