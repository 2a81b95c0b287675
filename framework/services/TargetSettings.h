#pragma once
// The application's identity for each store the game is built for; the section in use is the one of the
// build's store target (fixed when the build is configured). Read as the settings asset "TargetSettings".

#include <string>

#include "framework/services/AssetSingleton.h"
#include "host/PlatformInfo.h"

namespace framework {

class TargetSettings : public AssetSingleton<TargetSettings> {
  public:
    struct PlatformSettings {
        std::string applicationIdentifier;
        std::string applicationName;
        std::string applicationCompany;
        /// The project identifier of the engine maker's cloud services.
        std::string servicesProjectId;
        std::string versionName;
    };

    PlatformSettings iosSettings;
    /// The Google Play build's.
    PlatformSettings androidSettings;
    PlatformSettings amazonSettings;
    PlatformSettings huaweiSettings;

    /// The section of the build's store target.
    const PlatformSettings& Settings() const { return SettingsFor(host::PlatformInfo::AndroidTarget()); }
    /// GooglePlay, Amazon and Huawei have a section (the iOS one is never chosen); any other target throws
    /// lang::NotImplementedException.
    const PlatformSettings& SettingsFor(host::AndroidTarget target) const;

    /// The texts of Instance()->Settings(); they throw as Settings does.
    static std::string ApplicationIdentifier() { return Instance()->Settings().applicationIdentifier; }
    static std::string ApplicationName() { return Instance()->Settings().applicationName; }
    static std::string ApplicationCompany() { return Instance()->Settings().applicationCompany; }
    static std::string ServicesProjectId() { return Instance()->Settings().servicesProjectId; }
    static std::string VersionName() { return Instance()->Settings().versionName; }
};

void DescribeType(lang::TypeBuilder<TargetSettings>& t);
void DescribeType(lang::TypeBuilder<TargetSettings::PlatformSettings>& t);

}  // namespace framework
