/*
 * Connects the storage service to the host in two steps that must keep their order: ConfigureAsync
 * registers it in the container, and RunAsync fetches it from there, subscribes it to lifecycle
 * events and passes it the configuration.
 */
#include "host/storage/StorageServicePlugin.h"

#include "host/IServiceContainer.h"
#include "host/ServiceDescriptorExtensions.h"
#include "host/hosting/IAppHost.h"
#include "host/hosting/IAppLifecycleDispatcher.h"
#include "host/storage/StorageServiceGeneric.h"
#include "host/storage/StorageTypes.h"
#include "platform/lang/Exceptions.h"

namespace host {

StorageServicePlugin::StorageServicePlugin(std::shared_ptr<StorageServiceConfig> config)
    : config_(std::move(config)) {
    // Checked once here, so that Config and RunAsync can dereference the pointer without a test.
    if (!config_) throw lang::ArgumentNullException("config");
    RegisterStorageTypes();
}

lang::Task<void> StorageServicePlugin::ConfigureAsync(IAppHost& appHost) {
    AddSingletonService<StorageServiceGeneric, IStorageService>(appHost.ServiceContainer(),
                                                                ServiceBindingOptions::Exclusive);
    return lang::Task<>::CompletedTask();
}

lang::Task<void> StorageServicePlugin::RunAsync(IAppHost& appHost) {
    auto found = appHost.ServiceContainer().GetRequiredService<IStorageService>();
    auto service = std::dynamic_pointer_cast<StorageServiceBase>(found);
    if (!service)
        throw lang::InvalidCastException("The storage service must derive from StorageServiceBase.");
    // Subscribing comes before the service has its hub; a pause in between does no harm, because
    // OnAppPause skips a missing hub.
    Add(appHost.AppLifecycleDispatcher(), service, AppHostLayer::PostInternal, HandlerOrder);
    return service->RunAsync(*config_);
}

void DescribeType(lang::TypeBuilder<StorageServicePlugin>& t) {
    t.Named("Modules.Brakken.Storage.StorageServicePlugin").Interface<IAppHostPlugin>();
}

}  // namespace host
