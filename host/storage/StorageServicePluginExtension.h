#pragma once
// Adding and configuring the storage plugin on a host builder.

#include <functional>

namespace host {

class IAppHostBuilder;
class StorageServiceConfig;

/// Adds a storage plugin with a new configuration; returns the builder.
IAppHostBuilder& AddStorageService(IAppHostBuilder& builder);
/// Calls `action` with the configuration of the builder's storage plugin (KeyNotFoundException when it
/// was not added) before the host runs: replace the factory, add data sources. Returns the builder.
IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder,
                                         const std::function<void(StorageServiceConfig&)>& action);

}  // namespace host
