#pragma once
// A model type with one shared instance, loaded on first use through the active host's storage service:
//
//     class Settings : public host::DataModelSingleton<Settings> { ... };
//     host::DataModelSingleton<Settings>::Instance()->volume = 0.5f;
//
// Instance() finds the hub's data source of the type under its simple name, or makes the default one with
// the service's factory and adds it, loads it and keeps its model. Close() saves and unloads it and takes
// its source out of the hub, so the next Instance() loads again; when the save fails nothing is dropped.
// Main thread.

#include <memory>

#include "host/hosting/AppHost.h"
#include "host/hosting/IAppHost.h"
#include "host/storage/DataModel.h"
#include "host/storage/DataSourceFactoryExtensions.h"
#include "host/storage/DataSourceHubExtensions.h"
#include "host/storage/IStorageService.h"
#include "platform/lang/Exceptions.h"

namespace host {

template <class T>
class DataModelSingleton : public DataModel {
  public:
    /// InvalidOperationException "No application host is active." without an active host.
    static std::shared_ptr<T> Instance();
    /// False, keeping everything as it was, when saving failed.
    bool Close() override;

  private:
    static std::shared_ptr<T>& Held() {
        static std::shared_ptr<T> held;
        return held;
    }
};

template <class T>
std::shared_ptr<T> DataModelSingleton<T>::Instance() {
    std::shared_ptr<T>& held = Held();
    if (held) return held;
    std::shared_ptr<IAppHost> appHost = AppHost::Instance();
    if (!appHost) throw lang::InvalidOperationException("No application host is active.");
    std::shared_ptr<IStorageService> service = appHost->StorageService();
    IDataSourceHub& hub = service->DataSources();
    const std::string identifier = DataSourceUtilities::GetIdentifierFromType<T>();
    std::shared_ptr<IDataSource> source = host::GetDataSource<T>(hub, identifier);
    if (!source) {
        source = CreateDefaultDataSource<T>(service->DataSourceFactory(), identifier);
        hub.Add(source);
    }
    source->Load();
    held = source->template GetDataModel<T>();
    return held;
}

template <class T>
bool DataModelSingleton<T>::Close() {
    std::shared_ptr<IDataSource> source = GetDataSource();
    if (source) {
        if (!DataModel::Close()) return false;
        if (std::shared_ptr<IAppHost> appHost = AppHost::Instance())
            appHost->StorageService()->DataSources().Remove(source);
    }
    if (Held().get() == this) Held().reset();
    return true;
}

}  // namespace host
