/*
 * Combines an ad's data, the SDK's current configuration and a stored application version into one
 * JSON text. The version sits in a function-local static that Initialize fills and the statics
 * reset clears. Initialize therefore has to run before the first report: without it "app_version"
 * is an empty text, not null.
 */
#include "services/mediation/MaxUtils.h"

#include "framework/json/Boxes.h"
#include "framework/json/Json.h"
#include "framework/json/JsonMap.h"
#include "framework/services/TargetSettings.h"
#include "framework/util/StaticState.h"
#include "platform/lang/NumberText.h"

namespace services {

namespace {

std::string& Version() {
    static std::string version;
    return version;
}

// Only an absent optional becomes null; a present but empty string is still boxed as a text.
lang::ObjectPtr TextOrNull(const std::optional<std::string>& text) {
    return text ? framework::Box(*text) : lang::ObjectPtr();
}

const char* ModuleName(framework::AdModule module) {
    switch (module) {
        case framework::AdModule::Banner:
            return "Banner";
        case framework::AdModule::Interstitial:
            return "Interstitial";
        case framework::AdModule::RewardedVideo:
            return "RewardedVideo";
        case framework::AdModule::None:
            return "None";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "None";
}

}  // namespace

void MaxUtils::Initialize() {
    // The static's initializer runs once, so repeated calls register the reset a single time,
    // while the version below is read anew on each call.
    static const bool registered = (framework::StaticState::Register(&MaxUtils::ResetStatics), true);
    (void)registered;
    Version() = framework::TargetSettings::VersionName();
}

const std::string& MaxUtils::AppVersion() {
    return Version();
}

std::string MaxUtils::GetRevenueInfo(framework::AdModule adModule, const sdk::MaxAdInfo& adInfo) {
    const sdk::MaxSdkConfiguration configuration = sdk::MaxSdk::GetSdkConfiguration();
    auto text = [](const std::string& value) { return TextOrNull(value); };
    framework::Tarnel::JsonMap map;
    map["ad_format"] = text(ModuleName(adModule));
    // Until the SDK reports a successful start the country is null, whatever the configuration's
    // field holds.
    map["country_code"] = configuration.isSuccessfullyInitialized ? text(configuration.countryCode) : nullptr;
    map["id"] = TextOrNull(adInfo.creativeIdentifier);
    map["max_ad_unit_id"] = text(adInfo.adUnitIdentifier);
    map["network_name"] = text(adInfo.networkName);
    // The number goes in as a text, so the JSON carries it in quotes.
    map["revenue"] = text(lang::NumberText::ToString(adInfo.revenue));
    map["third_party_ad_placement_id"] = TextOrNull(adInfo.networkPlacement);
    map["app_version"] = text(Version());
    map["user_segment"] = TextOrNull(sdk::MaxSdk::UserSegmentName());
    return framework::Tarnel::Json::Serialize(framework::Box(std::move(map)));
}

void MaxUtils::ResetStatics() {
    Version().clear();
}

}  // namespace services
