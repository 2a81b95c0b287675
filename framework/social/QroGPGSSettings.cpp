/*
 * Lets the game services run only when the asset's switch is on and the build targets Google Play,
 * and registers the asset's type name and three fields.
 */
#include "framework/social/QroGPGSSettings.h"

#include "host/PlatformInfo.h"

namespace framework {

bool QroGPGSSettings::IsGpgsEnabled() const {
    return isGpgsEnabled && host::PlatformInfo::AndroidTarget() == host::AndroidTarget::GooglePlay;
}

void DescribeType(lang::TypeBuilder<QroGPGSSettings>& t) {
    t.Named("Modules.Social.QroGPGSSettings")
        .Field("isGpgsEnabled", &QroGPGSSettings::isGpgsEnabled)
        .Field("appId", &QroGPGSSettings::appId)
        .Field("webClientId", &QroGPGSSettings::webClientId);
}

}  // namespace framework
