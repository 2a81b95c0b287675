#include "host/hosting/CommonAppHostBuilder.h"

#include "host/ServiceContainer.h"
#include "host/events/EventAggregator.h"
#include "host/hosting/CommonAppHostDummy.h"
#include "platform/lang/Exceptions.h"

namespace host {

CommonAppHostBuilder::CommonAppHostBuilder()
    : appLifecycleDispatcher_(std::make_shared<host::AppLifecycleDispatcher>()),
      plugins_(std::make_shared<AppHostPluginsHub>()) {}

CommonAppHostBuilder::~CommonAppHostBuilder() = default;

const std::shared_ptr<IServiceContainer>& CommonAppHostBuilder::Container() {
    if (!serviceContainer_) serviceContainer_ = std::make_shared<host::ServiceContainer>();
    return serviceContainer_;
}

const std::shared_ptr<IEventAggregator>& CommonAppHostBuilder::Aggregator() {
    if (!eventAggregator_) eventAggregator_ = std::make_shared<host::EventAggregator>();
    return eventAggregator_;
}

IServiceContainer& CommonAppHostBuilder::ServiceContainer() {
    return *Container();
}

IEventAggregator& CommonAppHostBuilder::EventAggregator() {
    return *Aggregator();
}

CommonAppHostBuilder& CommonAppHostBuilder::SetServiceContainer(
    std::shared_ptr<IServiceContainer> container) {
    // The container's own three services (IServiceContainer::Count) do not count as use.
    constexpr size_t builtIn = 3;
    if (Container()->Count() > builtIn)
        throw lang::InvalidOperationException(
            "Failed to change a ServiceContainer implementation because current implementation is already in "
            "use. To avoid this issue you should call SetServiceContainer on top before any other methods of "
            "IAppHostBuilder.");
    serviceContainer_ = std::move(container);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator) {
    if (Aggregator()->SubscribersCount() > 0)
        throw lang::InvalidOperationException(
            "Failed to change a EventAggregator implementation because current implementation is already in "
            "use. "
            "To avoid this issue you should call SetEventAggregator on top before any other methods of "
            "IAppHostBuilder.");
    eventAggregator_ = std::move(aggregator);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::AddAppLifecycleHandler(
    std::shared_ptr<IAppLifecycleHandler> handler) {
    if (handler) Add(*appLifecycleDispatcher_, std::move(handler), AppHostLayer::Application, 0);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) {
    if (!plugin) return *this;
    plugins_->AddPlugin(plugin);
    plugin->Setup(*this);
    return *this;
}

std::shared_ptr<IAppHostPlugin> CommonAppHostBuilder::GetPlugin(const std::type_info& pluginType) {
    return plugins_->GetPlugin(pluginType);
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    return CommonAppHostDummy::Create(Container(), Aggregator(), appLifecycleDispatcher_, plugins_);
}

}  // namespace host
