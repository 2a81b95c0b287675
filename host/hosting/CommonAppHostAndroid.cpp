#include "host/hosting/CommonAppHostAndroid.h"

#include "host/hosting/CommonAppHostDummy.h"
#include "platform/lang/Type.h"

namespace host {

lang::Task<void> CommonAppHostAndroid::RunAsyncImpl() {
    appHostClass_.emplace(AppHostClassName);
    appHostClass_->CallStatic("run");
    return lang::Task<>::CompletedTask();
}

void DescribeType(lang::TypeBuilder<CommonAppHostAndroid>& t) {
    t.Named("Modules.Brakken.CommonAppHostAndroid").Base<CommonAppHost>();
}

void DescribeType(lang::TypeBuilder<CommonAppHostDummy>& t) {
    t.Named("Modules.Brakken.CommonAppHostDummy").Base<CommonAppHost>();
}

}  // namespace host
