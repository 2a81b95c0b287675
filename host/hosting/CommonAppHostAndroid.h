#pragma once
// The host on the phone: its platform step starts the host framework's Java side, calling the static
// method "run" of "org.brakken.foundation.apphost.AppHost" through the Java runtime. A Java failure ends
// the run sequence with the runtime's error.

#include <optional>

#include "host/hosting/CommonAppHost.h"
#include "platform/android/JavaClass.h"

namespace host {

class CommonAppHostAndroid final : public CommonAppHost {
  public:
    static constexpr const char* AppHostClassName = "org.brakken.foundation.apphost.AppHost";

    /// A host registered in `serviceContainer` (see CommonAppHost).
    static std::shared_ptr<CommonAppHostAndroid> Create(
        std::shared_ptr<IServiceContainer> serviceContainer,
        std::shared_ptr<IEventAggregator> eventAggregator,
        std::shared_ptr<host::AppLifecycleDispatcher> dispatcher,
        std::shared_ptr<AppHostPluginsHub> plugins) {
        return CommonAppHost::Create<CommonAppHostAndroid>(std::move(serviceContainer),
                                                           std::move(eventAggregator), std::move(dispatcher),
                                                           std::move(plugins));
    }

  protected:
    lang::Task<void> RunAsyncImpl() override;

  private:
    friend class CommonAppHost;
    using CommonAppHost::CommonAppHost;

    std::optional<android::JavaClass> appHostClass_;
};

void DescribeType(lang::TypeBuilder<CommonAppHostAndroid>& t);

}  // namespace host
