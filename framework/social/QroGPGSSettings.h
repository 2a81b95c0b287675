#pragma once
// The designer's switch for the game services: the settings asset "QroGPGSSettings".
#include <string>

#include "framework/services/AssetSingleton.h"
#include "framework/social/IGpgsSettings.h"

namespace framework {

class QroGPGSSettings : public AssetSingleton<QroGPGSSettings>, public IGpgsSettings {
  public:
    bool isGpgsEnabled = false;
    /// Read by nothing in the framework; kept for the game's own use.
    std::string appId;
    std::string webClientId;

    /// `isGpgsEnabled` on a Google Play build; false on any other.
    bool IsGpgsEnabled() const override;
    std::string AppId() const override { return appId; }
    std::string WebClientId() const override { return webClientId; }
};

void DescribeType(lang::TypeBuilder<QroGPGSSettings>& t);

}  // namespace framework
