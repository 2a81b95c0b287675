/*
 * Holds fixed text keys for availability rules and fixed texts for availability errors, so that
 * code naming a rule or a reason can share one spelling. The constants are compile-time views of
 * string literals, so they need no setup and stay valid for the whole run.
 */
#pragma once
// The names of the predefined availability rules; each constant's value is its own name.

#include <string_view>

namespace services {

// AdAvailabilityParametersLib finds rules by exact, case-sensitive name and takes the key as
// std::string, so a constant must be converted explicitly, as in
// std::string(AdAvailabilityParameterType::Default). That table is split by format, so one name
// can serve a rule in several formats without a clash.
struct AdAvailabilityParameterType {
    // This names a rule. AdPlacementsController uses its own "Default" literal for the fallback
    // placement, so changing this value does not change which placement is chosen there.
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view PersonalDataNotDeleted = "PersonalDataNotDeleted";
    static constexpr std::string_view DelayBetweenInterstitials = "DelayBetweenInterstitials";
    // The spelling "Intestitial" is part of the value; changing the text here alone would stop it
    // from matching rules registered or listed under this spelling.
    static constexpr std::string_view MinLevelForIntestitialShowing = "MinLevelForIntestitialShowing";
    static constexpr std::string_view GalleryOpenInterstitialAvailable = "GalleryOpenInterstitialAvailable";
    static constexpr std::string_view GalleryCloseInterstitialAvailable = "GalleryCloseInterstitialAvailable";
    static constexpr std::string_view SettingsOpenInterstitialAvailable = "SettingsOpenInterstitialAvailable";
    static constexpr std::string_view SettingsCloseInterstitialAvailable =
        "SettingsCloseInterstitialAvailable";
    static constexpr std::string_view AfterBackgroundInterstitialAvailable =
        "AfterBackgroundInterstitialAvailable";
    static constexpr std::string_view BeforeResultInterstitialAvailable = "BeforeResultInterstitialAvailable";
    static constexpr std::string_view AfterResultInterstitialAvailable = "AfterResultInterstitialAvailable";
    static constexpr std::string_view InGameRestartInterstitialAvailable =
        "InGameRestartInterstitialAvailable";
    static constexpr std::string_view NineChestInterstitialAvailable = "NineChestInterstitialAvailable";
    static constexpr std::string_view InactivityInterstitialAvailable = "InactivityInterstitialAvailable";
    static constexpr std::string_view InterstitialBetweenLevelSegmentsAvailable =
        "InterstitialBetweenLevelSegmentsAvailable";
    static constexpr std::string_view DelayBetweenInactivityInterstitials =
        "DelayBetweenInactivityInterstitials";
    static constexpr std::string_view CrossPromoAbTestDataExist = "CrossPromoAbTestDataExist";
    static constexpr std::string_view UpdateCrossPromoDailyData = "UpdateCrossPromoDailyData";
    static constexpr std::string_view CrossPromoPresentationOffset = "CrossPromoPresentationOffset";
    static constexpr std::string_view CrossPromoDailyLimit = "CrossPromoDailyLimit";
    static constexpr std::string_view DefaultCrossPromoAvailability = "DefaultCrossPromoAvailability";
    static constexpr std::string_view MinLevelForBannerShowing = "MinLevelForBannerShowing";
    static constexpr std::string_view NoBlockingScreenShowing = "NoBlockingScreenShowing";
};

/// The error descriptions of the availability reports; each constant's value is its own name.
struct AdAvailabilityErrorType {
    // AdAnalyticsTracker::SendAdAvailabilityCheck takes its error description as std::string, so
    // these views need an explicit conversion too.
    static constexpr std::string_view NoAdAvailable = "NoAdAvailable";
    static constexpr std::string_view AdIsShowing = "AdIsShowing";
    static constexpr std::string_view NoAdServiceAvailable = "NoAdServiceAvailable";
    static constexpr std::string_view NoInternet = "NoInternet";
};

}  // namespace services
