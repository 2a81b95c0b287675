#pragma once
// Gathers what an application host is made of; the setters return the builder so calls chain.

#include <memory>
#include <typeinfo>

namespace host {

class IAppHost;
class IAppHostPlugin;
class IAppLifecycleHandler;
class IServiceContainer;

class IAppHostBuilder {
  public:
    virtual ~IAppHostBuilder() = default;
    /// The container the host will use (a default one is made on first read).
    virtual IServiceContainer& ServiceContainer() = 0;
    /// Replaces the container; refused once the current one holds a registration.
    virtual IAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> container) = 0;
    /// Adds a handler at layer Application, order 0; null is ignored.
    virtual IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) = 0;
    /// Adds a plugin, then calls its Setup with this builder; null is ignored.
    virtual IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) = 0;
    /// The plugin registered under exactly that class; KeyNotFoundException when there is none.
    virtual std::shared_ptr<IAppHostPlugin> GetPlugin(const std::type_info& pluginType) = 0;
    template <class T>
    std::shared_ptr<T> GetPlugin() {
        return std::dynamic_pointer_cast<T>(GetPlugin(typeid(T)));
    }
    virtual std::shared_ptr<IAppHost> Build() = 0;
};

}  // namespace host
