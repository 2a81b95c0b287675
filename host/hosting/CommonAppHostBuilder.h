#pragma once
// The builder of application hosts. It owns one lifecycle dispatcher and one plugins hub and hands the same
// objects to every host it builds; the container and the aggregator are made with their defaults on first
// read unless set before. On this desktop Build makes a CommonAppHostDummy.
//
//     auto builder = host::AppHost::CreateDefault();      // with the storage plugin
//     builder->AddPlugin(std::make_shared<MyPlugin>()).AddAppLifecycleHandler(handler);
//     lang::Task<void> run = host::BuildAndRunAsync(*builder);

#include <memory>

#include "host/hosting/AppHostPluginsHub.h"
#include "host/hosting/AppLifecycleDispatcher.h"
#include "host/hosting/IAppHostBuilder.h"

namespace host {

class IEventAggregator;

class CommonAppHostBuilder : public IAppHostBuilder {
  public:
    CommonAppHostBuilder();
    ~CommonAppHostBuilder() override;

    IServiceContainer& ServiceContainer() override;
    /// Throws InvalidOperationException "Failed to change a ServiceContainer implementation because current
    /// implementation is already in use. To avoid this issue you should call SetServiceContainer on top
    /// before any other methods of IAppHostBuilder." when the current container holds a registration. Null
    /// makes the next read create a default one.
    CommonAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> container) override;
    IEventAggregator& EventAggregator();
    /// The same rule on the current aggregator's subscribers ("Failed to change a EventAggregator
    /// implementation because current implementation is already in use. To avoid this issue you should call
    /// SetEventAggregator on top before any other methods of IAppHostBuilder.").
    CommonAppHostBuilder& SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator);
    CommonAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) override;
    /// A second plugin of the same class throws the hub's error.
    CommonAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) override;
    std::shared_ptr<IAppHostPlugin> GetPlugin(const std::type_info& pluginType) override;
    using IAppHostBuilder::GetPlugin;
    /// A new host over the container, the aggregator, the dispatcher and the hub; it registers itself in the
    /// container as the exclusive IAppHost, so a second Build over the same container throws the container's
    /// error.
    std::shared_ptr<IAppHost> Build() override;

    host::AppLifecycleDispatcher& AppLifecycleDispatcher() { return *appLifecycleDispatcher_; }
    AppHostPluginsHub& Plugins() { return *plugins_; }

  private:
    const std::shared_ptr<IServiceContainer>& Container();
    const std::shared_ptr<IEventAggregator>& Aggregator();

    std::shared_ptr<IServiceContainer> serviceContainer_;
    std::shared_ptr<IEventAggregator> eventAggregator_;
    std::shared_ptr<host::AppLifecycleDispatcher> appLifecycleDispatcher_;
    std::shared_ptr<AppHostPluginsHub> plugins_;
};

}  // namespace host
