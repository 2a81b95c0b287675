#pragma once
// The storage service of an application host: where each storage scope's folder is, and the data sources
// that are saved together on every application pause.

#include <string>

#include "host/storage/StorageScope.h"

namespace host {

class IDataSourceFactory;
class IDataSourceHub;

class IStorageService {
  public:
    virtual ~IStorageService() = default;
    /// The data sources saved on pause; InvalidOperationException before the service has run.
    virtual IDataSourceHub& DataSources() = 0;
    /// The factory the framework makes data sources with; InvalidOperationException before the service has
    /// run.
    virtual IDataSourceFactory& DataSourceFactory() = 0;
    /// The absolute folder of a scope. A scope other than Roaming, Local and Cache throws
    /// NotImplementedException "Unable to determine a root path for storage scope '${0}'" ({0}: its name).
    virtual std::string GetScopeLocation(StorageScope scope) = 0;
};

void DescribeType(lang::TypeBuilder<IStorageService>& t);

}  // namespace host
