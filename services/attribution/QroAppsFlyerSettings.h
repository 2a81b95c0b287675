#pragma once
// The attribution settings asset "QroAppsFlyerSettings": the application's identifier and the developer key
// of the attribution service (product data; the key never goes to a log).

#include <optional>
#include <string>

#include "framework/services/AssetSingleton.h"
#include "services/attribution/AppsFlyerSettings.h"

namespace services {

class QroAppsFlyerSettings : public framework::AssetSingleton<QroAppsFlyerSettings> {
  public:
    std::string appID;
    std::string devKey;

    static std::string AppID() { return Instance()->appID; }
    static std::string DevKey() { return Instance()->devKey; }
    /// New settings from the asset, with `isDebug` or the build's debug flag.
    static AppsFlyerSettings GetAppsFlyerSettings(std::optional<bool> isDebug = std::nullopt) {
        return AppsFlyerSettings(AppID(), DevKey(), isDebug);
    }
};

void DescribeType(lang::TypeBuilder<QroAppsFlyerSettings>& t);

}  // namespace services
