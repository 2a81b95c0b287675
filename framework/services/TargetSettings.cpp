/*
 * Describes the settings asset and its sections to the type system, and picks the section for a
 * store target; the header's Settings() and static text getters all go through that choice.
 */
#include "framework/services/TargetSettings.h"

#include "platform/lang/Exceptions.h"

namespace framework {

void DescribeType(lang::TypeBuilder<TargetSettings>& t) {
    t.Named("Modules.General.TargetSettings")
        .Field("iosSettings", &TargetSettings::iosSettings)
        .Field("androidSettings", &TargetSettings::androidSettings)
        .Field("amazonSettings", &TargetSettings::amazonSettings)
        .Field("huaweiSettings", &TargetSettings::huaweiSettings);
}

void DescribeType(lang::TypeBuilder<TargetSettings::PlatformSettings>& t) {
    using P = TargetSettings::PlatformSettings;
    // The plus sign joins a nested type to its outer one, as .NET reflection names do.
    t.Named("Modules.General.TargetSettings+PlatformSettings")
        .Field("applicationIdentifier", &P::applicationIdentifier)
        .Field("applicationName", &P::applicationName)
        .Field("applicationCompany", &P::applicationCompany)
        .Field("servicesProjectId", &P::servicesProjectId)
        .Field("versionName", &P::versionName);
}

// The result refers into this object, so it must not be kept longer than the settings themselves.
const TargetSettings::PlatformSettings& TargetSettings::SettingsFor(host::AndroidTarget target) const {
    switch (target) {
        case host::AndroidTarget::GooglePlay:
            return androidSettings;
        case host::AndroidTarget::Amazon:
            return amazonSettings;
        case host::AndroidTarget::Huawei:
            return huaweiSettings;
        default:
            throw lang::NotImplementedException();
    }
}

}  // namespace framework
