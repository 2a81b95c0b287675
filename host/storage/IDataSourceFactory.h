#pragma once
// Makes the framework's default data sources for a model type known at run time; the typed forms are in
// host/storage/DataSourceFactoryExtensions.h. An empty identifier becomes the model type's simple name.

#include <memory>
#include <string>

#include "host/storage/IDataSource.h"
#include "host/storage/StorageScope.h"

namespace host {

class IDataSourceFactory {
  public:
    virtual ~IDataSourceFactory() = default;
    virtual std::shared_ptr<IDataSource> CreateDefaultDataSource(const lang::Type& modelType,
                                                                 const std::string& identifier) = 0;
    virtual std::shared_ptr<IDataSource> CreateDefaultKeyValueDataSource(const lang::Type& modelType,
                                                                         const std::string& identifier,
                                                                         const std::string& key) = 0;
    virtual std::shared_ptr<IDataSource> CreateDefaultFileSystemDataSource(const lang::Type& modelType,
                                                                           const std::string& identifier,
                                                                           const std::string& path,
                                                                           StorageScope scope) = 0;
};

}  // namespace host
