// Registry descriptions of the hosting contracts.

#include "host/hosting/AppHostLayer.h"
#include "host/hosting/IAppHostPlugin.h"
#include "host/hosting/IAppLifecycleHandler.h"
#include "platform/lang/Type.h"

namespace host {

void DescribeType(lang::TypeBuilder<AppHostLayer>& t) {
    t.Named("Modules.Brakken.AppHostLayer")
        .Value("Application", AppHostLayer::Application)
        .Value("PreApplication", AppHostLayer::PreApplication)
        .Value("PostInternal", AppHostLayer::PostInternal)
        .Value("Internal", AppHostLayer::Internal);
}

void DescribeType(lang::TypeBuilder<IAppLifecycleHandler>& t) {
    t.Named("Modules.Brakken.IAppLifecycleHandler").AsInterface();
}

void DescribeType(lang::TypeBuilder<IAppHostPlugin>& t) {
    t.Named("Modules.Brakken.IAppHostPlugin").AsInterface();
}

}  // namespace host
