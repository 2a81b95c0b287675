/*
 * Derives each text from the application identifier by searching for dots or appending suffixes.
 * The prefix functions build on one another, so the identifier and its trailing dot are put
 * together in one place. Each cached function wraps its plain counterpart in a static of its own.
 */
#include "legacy_ui/util/BundlePrefix.h"

#include "platform/engine/device/Application.h"

namespace legacy_ui {

namespace {
/// The position of the identifier's second ".", or npos when the parts cannot be told apart.
size_t SecondDot(const std::string& id) {
    const size_t first = id.find('.');
    // For "com.maker.game" the first dot is at 3 and the second at 9. Adjacent dots are not
    // rejected: "a..b" gives 2, hence the parts "a." and "b".
    if (first == std::string::npos || first == 0 || first + 1 == id.size()) return std::string::npos;
    return id.find('.', first + 1);
}
}  // namespace

std::string BundlePrefix::BundleID() {
    return engine::Application::Identifier();
}

std::string BundlePrefix::BundleCompanyID() {
    const std::string id = BundleID();
    const size_t second = SecondDot(id);
    return second == std::string::npos ? std::string() : id.substr(0, second);
}

std::string BundlePrefix::BundleAppID() {
    const std::string id = BundleID();
    const size_t second = SecondDot(id);
    // Further dots stay in the result: "com.maker.game.beta" gives "game.beta". A second dot at
    // the very end gives an empty text, since substr accepts a start equal to the length.
    return second == std::string::npos ? std::string() : id.substr(second + 1);
}

std::string BundlePrefix::PrefixBundleID() {
    return BundleID() + std::string(DOT_SUFFIX);
}
std::string BundlePrefix::PrefixLeaderboardID() {
    return PrefixBundleID() + std::string(LEADERBOARD_SUFFIX);
}
std::string BundlePrefix::PrefixAchievementID() {
    return PrefixBundleID() + std::string(ACHIEVEMENT_SUFFIX);
}
std::string BundlePrefix::PrefixInAppPurchaseID() {
    return PrefixBundleID() + std::string(IAP_SUFFIX);
}

// Each cached form is filled at its own first call, so an identifier that changes between two
// first calls leaves them disagreeing.
const std::string& BundlePrefix::CachedBundleID() {
    static const std::string value = BundleID();
    return value;
}
const std::string& BundlePrefix::CachedBundleCompanyID() {
    static const std::string value = BundleCompanyID();
    return value;
}
const std::string& BundlePrefix::CachedBundleAppID() {
    static const std::string value = BundleAppID();
    return value;
}
const std::string& BundlePrefix::CachedPrefixBundleID() {
    static const std::string value = PrefixBundleID();
    return value;
}
const std::string& BundlePrefix::CachedPrefixLeaderboardID() {
    static const std::string value = PrefixLeaderboardID();
    return value;
}
const std::string& BundlePrefix::CachedPrefixAchievementID() {
    static const std::string value = PrefixAchievementID();
    return value;
}
const std::string& BundlePrefix::CachedPrefixInAppPurchaseID() {
    static const std::string value = PrefixInAppPurchaseID();
    return value;
}

}  // namespace legacy_ui
