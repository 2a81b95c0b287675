/*
 * Puts the storage plugin on a host builder and later finds it there by type, so that its
 * configuration can be changed in place.
 */
#include "host/storage/StorageServicePluginExtension.h"

#include "host/hosting/IAppHostBuilder.h"
#include "host/storage/StorageServicePlugin.h"

namespace host {

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder) {
    return builder.AddPlugin(
        std::make_shared<StorageServicePlugin>(std::make_shared<StorageServiceConfig>()));
}

IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder,
                                         const std::function<void(StorageServiceConfig&)>& action) {
    std::shared_ptr<StorageServicePlugin> plugin = builder.GetPlugin<StorageServicePlugin>();
    // An empty action is skipped, but the plugin lookup above has already run.
    if (action) action(plugin->Config());
    return builder;
}

}  // namespace host
