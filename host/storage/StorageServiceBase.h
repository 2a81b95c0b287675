#pragma once
// What the storage services of every platform share: the hub and factory taken from the configuration when
// the service runs, saving every data source of the hub on each application pause, and the default folder
// names of the scopes.

#include <memory>
#include <string>

#include "host/hosting/IAppLifecycleHandler.h"
#include "host/storage/IStorageService.h"
#include "platform/lang/Task.h"

namespace host {

class StorageServiceConfig;

class StorageServiceBase : public IStorageService, public IAppLifecycleHandler {
  public:
    static constexpr const char* RoamingDirectory = "Roaming";
    static constexpr const char* LocalDirectory = "Local";
    static constexpr const char* CacheDirectory = "Cache";

    IDataSourceHub& DataSources() override;
    IDataSourceFactory& DataSourceFactory() override;

    void OnAppLaunch() override {}
    void OnAppResume() override {}
    /// Saves every data source of the hub; their failures come together in the hub's AggregateException.
    void OnAppPause() override;
    void OnAppQuit() override {}

    /// Takes the configuration's hub and factory; completes at once.
    virtual lang::Task<void> RunAsync(const StorageServiceConfig& config);

    /// `rootPath` joined with "Roaming", "Local" or "Cache"; another scope throws NotImplementedException
    /// (see IStorageService::GetScopeLocation).
    static std::string GetScopeDefaultLocation(const std::string& rootPath, StorageScope scope);
    /// The NotImplementedException of an unknown scope.
    [[noreturn]] static void ThrowUnknownScope(StorageScope scope);

  private:
    std::shared_ptr<IDataSourceHub> dataSources_;
    std::shared_ptr<IDataSourceFactory> dataSourceFactory_;
};

void DescribeType(lang::TypeBuilder<StorageServiceBase>& t);

}  // namespace host
