/*
 * Registers the settings type under its asset name, with both string fields readable by name.
 */
#include "services/attribution/QroAppsFlyerSettings.h"

namespace services {

void DescribeType(lang::TypeBuilder<QroAppsFlyerSettings>& t) {
    t.Named("Modules.AppsFlyer.QroAppsFlyerSettings")
        .Field("appID", &QroAppsFlyerSettings::appID)
        .Field("devKey", &QroAppsFlyerSettings::devKey);
}

}  // namespace services
