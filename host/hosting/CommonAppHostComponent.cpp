#include "host/hosting/CommonAppHostComponent.h"

#include "host/hosting/CommonAppHost.h"
#include "platform/lang/Type.h"

namespace host {

void CommonAppHostComponent::OnApplicationPause(bool paused) {
    if (!appHost_) return;
    if (paused)
        appHost_->ProcessAppPause();
    else
        appHost_->ProcessAppResume();
}

void CommonAppHostComponent::OnDestroy() {
    // Let go of the host whatever the quit pass reports.
    std::shared_ptr<CommonAppHost> appHost = std::move(appHost_);
    if (appHost) appHost->ProcessAppQuit();
}

void DescribeType(lang::TypeBuilder<CommonAppHostComponent>& t) {
    t.Named("Modules.Brakken.CommonAppHostComponent").Base<engine::Component>();
}

}  // namespace host
