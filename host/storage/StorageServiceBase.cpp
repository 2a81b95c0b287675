/*
 * Holds the hub and factory that RunAsync takes from the configuration; the accessors throw until
 * it has run, while a pause before that is ignored. The static helpers turn a scope into a folder
 * below a given root and raise the error for a scope without one. That error takes the scope's
 * text from the enum description registered further down.
 */
#include "host/storage/StorageServiceBase.h"

#include <filesystem>

#include "host/storage/IDataSourceHub.h"
#include "host/storage/StorageServiceConfig.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace host {

IDataSourceHub& StorageServiceBase::DataSources() {
    if (!dataSources_) throw lang::InvalidOperationException("The storage service has not run yet.");
    return *dataSources_;
}

IDataSourceFactory& StorageServiceBase::DataSourceFactory() {
    if (!dataSourceFactory_) throw lang::InvalidOperationException("The storage service has not run yet.");
    return *dataSourceFactory_;
}

void StorageServiceBase::OnAppPause() {
    // A pause can arrive before RunAsync has supplied a hub; there is nothing to save then, so
    // this does not throw as DataSources would.
    if (dataSources_) dataSources_->SaveAll();
}

lang::Task<void> StorageServiceBase::RunAsync(const StorageServiceConfig& config) {
    // Both pointers are shared with the configuration, so sources added to its hub later are still
    // saved. A factory replaced there later is not seen until RunAsync is called again.
    dataSources_ = config.DataSources();
    dataSourceFactory_ = config.DataSourceFactory();
    return lang::Task<>::CompletedTask();
}

std::string StorageServiceBase::GetScopeDefaultLocation(const std::string& rootPath, StorageScope scope) {
    const char* folder = nullptr;
    switch (scope) {
        case StorageScope::Roaming:
            folder = RoamingDirectory;
            break;
        case StorageScope::Local:
            folder = LocalDirectory;
            break;
        case StorageScope::Cache:
            folder = CacheDirectory;
            break;
        default:
            ThrowUnknownScope(scope);
    }
    // The root "/data/app" with Local gives "/data/app/Local"; the path is only composed, not
    // created on disk.
    return (std::filesystem::path(rootPath) / folder).string();
}

void StorageServiceBase::ThrowUnknownScope(StorageScope scope) {
    const lang::EnumInfo& info = *lang::TypeOf<StorageScope>().Enum();
    throw lang::NotImplementedException("Unable to determine a root path for storage scope '$" +
                                        info.Format(static_cast<int64_t>(scope)) + "'");
}

void DescribeType(lang::TypeBuilder<StorageScope>& t) {
    t.Named("Modules.Brakken.Storage.StorageScope")
        .Value("Undefined", StorageScope::Undefined)
        .Value("Roaming", StorageScope::Roaming)
        .Value("Local", StorageScope::Local)
        .Value("Cache", StorageScope::Cache);
}

void DescribeType(lang::TypeBuilder<IStorageService>& t) {
    t.Named("Modules.Brakken.Storage.IStorageService").AsInterface();
}

void DescribeType(lang::TypeBuilder<StorageServiceBase>& t) {
    t.Named("Modules.Brakken.Storage.StorageServiceBase")
        .Interface<IStorageService>()
        .Interface<IAppLifecycleHandler>();
}

}  // namespace host
