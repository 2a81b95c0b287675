#pragma once
// What the storage plugin hands its service when it runs: the data sources to save together and the factory
// that makes data sources. An application changes it before the host runs (ConfigureStorageService).

#include <memory>

#include "host/storage/DataSourceFactory.h"
#include "host/storage/DataSourceHub.h"

namespace host {

class StorageServiceConfig {
  public:
    /// The hub the service will save; made with the configuration.
    const std::shared_ptr<IDataSourceHub>& DataSources() const { return dataSources_; }
    const std::shared_ptr<IDataSourceFactory>& DataSourceFactory() const { return dataSourceFactory_; }
    /// Replaces the factory; null throws ArgumentNullException.
    void SetDataSourceFactory(std::shared_ptr<IDataSourceFactory> factory) {
        if (!factory) throw lang::ArgumentNullException("value");
        dataSourceFactory_ = std::move(factory);
    }

  private:
    std::shared_ptr<IDataSourceHub> dataSources_ = std::make_shared<DataSourceHub>();
    std::shared_ptr<IDataSourceFactory> dataSourceFactory_ = std::make_shared<host::DataSourceFactory>();
};

}  // namespace host
