#pragma once
// The application identifier (engine::Application::Identifier, "com.maker.game") split into its company part
// ("com.maker") and its application part ("game"), and the prefixes of the identifiers of leaderboards,
// achievements and in-app purchases. The Cached... forms compute once, on first request, and keep the text
// for the life of the process; the plain forms compute afresh.

#include <string>
#include <string_view>

namespace legacy_ui {

class BundlePrefix {
  public:
    static constexpr std::string_view DOT_SUFFIX = ".";
    static constexpr std::string_view LEADERBOARD_SUFFIX = "gc.lb.";
    static constexpr std::string_view ACHIEVEMENT_SUFFIX = "gc.ach.";
    static constexpr std::string_view IAP_SUFFIX = "iap.";

    static std::string BundleID();
    /// Up to the second "."; empty when the first "." starts or ends the identifier, or there is no second.
    static std::string BundleCompanyID();
    /// After the second "."; empty under the same conditions.
    static std::string BundleAppID();
    /// The identifier and ".".
    static std::string PrefixBundleID();
    /// The identifier, ".", then "gc.lb.", "gc.ach." or "iap.".
    static std::string PrefixLeaderboardID();
    static std::string PrefixAchievementID();
    static std::string PrefixInAppPurchaseID();

    static const std::string& CachedBundleID();
    static const std::string& CachedBundleCompanyID();
    static const std::string& CachedBundleAppID();
    static const std::string& CachedPrefixBundleID();
    static const std::string& CachedPrefixLeaderboardID();
    static const std::string& CachedPrefixAchievementID();
    static const std::string& CachedPrefixInAppPurchaseID();
};

}  // namespace legacy_ui
