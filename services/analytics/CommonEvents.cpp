/*
 * Turns a paid advertisement impression into one Firebase event and describes two enums for the
 * type registry. SendImpressionData parses the impression text, picks members out of it through
 * TextMember and hands the finished parameters to FirebaseManager. No state is kept between calls.
 */
#include "services/analytics/CommonEvents.h"

#include "framework/json/PlatformJson.h"
#include "services/firebase/FirebaseManager.h"

namespace services {

namespace {

/// The text member `name` of an impression, or empty text.
std::string TextMember(const nlohmann::ordered_json& impression, const char* name) {
    // An impression that could not be parsed is still JSON null here, so it ends with empty text,
    // as an array or a bare number does.
    if (!impression.is_object()) return {};
    auto it = impression.find(name);
    // A member holding a number or null counts as missing, because get<std::string>() throws on a
    // value that is not a string.
    return it != impression.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void DescribeType(lang::TypeBuilder<CommonEvents::LevelResult>& t) {
    using R = CommonEvents::LevelResult;
    t.Named("Modules.Analytics.CommonEvents+LevelResult")
        .Value("Complete", R::Complete)
        .Value("Fail", R::Fail)
        .Value("Exit", R::Exit)
        .Value("Reload", R::Reload)
        .Value("Skip", R::Skip);
}

void DescribeType(lang::TypeBuilder<CommonEvents::UnlockType>& t) {
    using U = CommonEvents::UnlockType;
    t.Named("Modules.Analytics.CommonEvents+UnlockType")
        .Value("Free", U::Free)
        .Value("InApp", U::InApp)
        .Value("Ads", U::Ads)
        .Value("Progress", U::Progress)
        .Value("Roulette", U::Roulette)
        .Value("DailyGift", U::DailyGift)
        .Value("Other", U::Other);
}

const std::string& CommonEvents::SessionId() {
    // Being a function-local static, it gives every caller a reference to the same string, valid
    // after the call returns.
    static const std::string sessionId;
    return sessionId;
}

void CommonEvents::SendImpressionData(const std::string&, const std::string& impressionJsonData,
                                      const std::string& adIdentifier, float revenue) {
    // Only values below zero stop here: -1 sends nothing, while 0 goes on and is reported with
    // value 0.
    if (revenue < 0) return;
    nlohmann::ordered_json impression;
    try {
        impression = framework::PlatformJson::Parse(impressionJsonData);
    } catch (const std::exception&) {
        // An unreadable impression still carries its revenue.
    }
    FirebaseParameters parameters;
    parameters["adUnitIdentifier"] = adIdentifier;
    parameters["currency"] = std::string("USD");
    parameters["networkName"] = TextMember(impression, "network_name");
    parameters["value"] = revenue;
    parameters["location"] = TextMember(impression, "country_code");
    FirebaseManager::LogEvent("purchase", parameters);
}

}  // namespace services
