#pragma once
// A piece of the framework the application host starts: set up once when added to a builder, then
// configured and run, layer by layer from the highest, before the host dispatches launch.

#include "host/hosting/AppHostLayer.h"
#include "platform/lang/Task.h"

namespace lang {
template <class T>
class TypeBuilder;
}

namespace host {

class IAppHost;
class IAppHostBuilder;

class IAppHostPlugin {
  public:
    virtual ~IAppHostPlugin() = default;
    virtual AppHostLayer Layer() const = 0;
    /// Called once, when the plugin is added to a builder (it can already be found there).
    virtual void Setup(IAppHostBuilder& appHostBuilder) = 0;
    /// Registers what the plugin offers; every plugin of the layer is configured before any of them runs.
    virtual lang::Task<void> ConfigureAsync(IAppHost& appHost) = 0;
    virtual lang::Task<void> RunAsync(IAppHost& appHost) = 0;
};

void DescribeType(lang::TypeBuilder<IAppHostPlugin>& t);

}  // namespace host
