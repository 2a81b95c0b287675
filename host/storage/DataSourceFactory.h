#pragma once
// The default data sources:
//   CreateDefaultDataSource            the file source "<identifier>.dat" in Roaming
//   CreateDefaultFileSystemDataSource  a FileSystemDataSource over a CommonFileSystemStorage, the BSON
//                                      serializer and the backup mode KeepPreviousCopy
//   CreateDefaultKeyValueDataSource    a KeyValueDataSource over the device's preference store
//                                      (PlayerPrefsStorage) with the JSON serializer

#include "host/storage/IDataSourceFactory.h"

namespace host {

class DataSourceFactory : public IDataSourceFactory {
  public:
    /// Kept for configurations that set it; no operation reads it.
    bool allowFallbackToPlayerPrefs = false;

    std::shared_ptr<IDataSource> CreateDefaultDataSource(const lang::Type& modelType,
                                                         const std::string& identifier) override;
    std::shared_ptr<IDataSource> CreateDefaultKeyValueDataSource(const lang::Type& modelType,
                                                                 const std::string& identifier,
                                                                 const std::string& key) override;
    std::shared_ptr<IDataSource> CreateDefaultFileSystemDataSource(const lang::Type& modelType,
                                                                   const std::string& identifier,
                                                                   const std::string& path,
                                                                   StorageScope scope) override;
};

}  // namespace host
