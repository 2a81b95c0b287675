#pragma once
// The host on this desktop (and wherever no platform start step is needed): the platform step does nothing.

#include "host/hosting/CommonAppHost.h"

namespace host {

class CommonAppHostDummy final : public CommonAppHost {
  public:
    /// A host registered in `serviceContainer` (see CommonAppHost).
    static std::shared_ptr<CommonAppHostDummy> Create(
        std::shared_ptr<IServiceContainer> serviceContainer,
        std::shared_ptr<IEventAggregator> eventAggregator,
        std::shared_ptr<host::AppLifecycleDispatcher> dispatcher,
        std::shared_ptr<AppHostPluginsHub> plugins) {
        return CommonAppHost::Create<CommonAppHostDummy>(std::move(serviceContainer),
                                                         std::move(eventAggregator), std::move(dispatcher),
                                                         std::move(plugins));
    }

  protected:
    lang::Task<void> RunAsyncImpl() override { return lang::Task<>::CompletedTask(); }

  private:
    friend class CommonAppHost;
    using CommonAppHost::CommonAppHost;
};

void DescribeType(lang::TypeBuilder<CommonAppHostDummy>& t);

}  // namespace host
