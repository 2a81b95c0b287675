#pragma once
// The ad mediation SDK as this desktop has it: the surface its adapter calls, behaving as the SDK does on a
// phone, with test advertisements instead of a network.
//
// - Start: SetSdkKey, SetVerboseLogging, InitializeSdk. Without a key the SDK logs an error and never starts;
//   with one, OnSdkInitializedEvent arrives after the start delay with the configuration (country code).
// - Privacy: the user-consent and age-restricted flags, each unset until set; they travel with every request.
// - Interstitials and rewarded advertisements: load by ad unit, answered after the fill delay (loaded, or
//   load failed with the SDK's error); show at a placement. A shown advertisement covers the screen with a
//   countdown (MaxAdOverlay draws it in the window): an interstitial can be closed once its countdown is
//   over, a rewarded one at any time, and it grants its reward when its countdown ends (closing earlier
//   forfeits it). Showing an advertisement that is not loaded, or while another is on screen, fails to
//   display. Displayed, clicked, hidden, reward received and revenue paid follow as on a phone; the ad unit
//   is not ready again until it is loaded again.
// - Banners: created per ad unit at a position (that starts its load), with extra parameters and a
//   background colour, shown and hidden; loaded, load failed, clicked and revenue paid.
// - The configuration's country code, the shared user segment, the tablet check, the mediation debugger.
//
// Callbacks are delivered on the SDK's own callback thread, one at a time in the order they happened, as the
// SDK's Java side delivers them; subscribers run there. Delays are timed waits (lang::Delay): the main loop
// pumps them, tests advance a manual clock and pump. Everything that would leave the device (the start, ad
// requests, impressions, clicks) is one line of the outbox "max" (Outbox.h). The SDK key is a credential:
// the outbox and the log show only its last four characters.
//
// Every test outcome is scriptable: the answers of the next loads (fill or error, delay, network, revenue,
// creative and placement ids), the next show (display failure, countdown), the start delay, the country
// code, the tablet check. Safe from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace sdk {

/// The SDK's full-screen and banner formats, as its ad information names them.
enum class MaxAdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };

/// "INTER", "REWARDED", "BANNER".
const char* MaxAdFormatLabel(MaxAdFormat format);

/// What the SDK knows of one advertisement.
struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  ///< MaxAdFormatLabel
    std::string networkName;
    /// The placement the network reports; none when it gives none.
    std::optional<std::string> networkPlacement;
    /// The creative's identifier; none when the network gives none.
    std::optional<std::string> creativeIdentifier;
    /// The placement the show named; empty before a show.
    std::string placement;
    /// The impression's revenue in dollars; -1 when unknown.
    double revenue = -1.0;
    std::string revenuePrecision;
};

struct MaxErrorInfo {
    int32_t code = 0;
    std::string message;
    /// The waterfall's account of the failed load; empty for other errors.
    std::string adLoadFailureInfo;
};

struct MaxReward {
    std::string label;
    int32_t amount = 0;
};

struct MaxSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

enum class MaxBannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

struct MaxColor {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    friend bool operator==(const MaxColor&, const MaxColor&) = default;
};

/// The callbacks of one full-screen format.
struct MaxFullScreenCallbacks {
    lang::Event<std::string, MaxAdInfo> OnAdLoadedEvent;
    lang::Event<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    lang::Event<std::string, MaxAdInfo> OnAdDisplayedEvent;
    lang::Event<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
    lang::Event<std::string, MaxAdInfo> OnAdClickedEvent;
    lang::Event<std::string, MaxAdInfo> OnAdHiddenEvent;
    lang::Event<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
};

struct MaxRewardedCallbacks : MaxFullScreenCallbacks {
    lang::Event<std::string, MaxReward, MaxAdInfo> OnAdReceivedRewardEvent;
};

struct MaxBannerCallbacks {
    lang::Event<std::string, MaxAdInfo> OnAdLoadedEvent;
    lang::Event<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    lang::Event<std::string, MaxAdInfo> OnAdClickedEvent;
    lang::Event<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
};

class MaxSdkCallbacks {
  public:
    static lang::Event<MaxSdkConfiguration>& OnSdkInitializedEvent();
    static MaxFullScreenCallbacks& Interstitial();
    static MaxRewardedCallbacks& Rewarded();
    static MaxBannerCallbacks& Banner();
};

/// The answer of one load request.
struct MaxLoadScript {
    bool fill = true;
    int32_t delayMilliseconds = 1500;
    /// For a failed load: the SDK's "no fill".
    int32_t errorCode = 204;
    std::string errorMessage = "No Fill";
    std::string networkName = "AppLovin";
    double revenue = 0.0125;
    std::optional<std::string> creativeIdentifier = std::string("test-creative");
    std::optional<std::string> networkPlacement = std::string("test-placement");
};

/// How the next show of a full-screen format goes.
struct MaxShowScript {
    bool displayFails = false;
    int32_t errorCode = -23;
    std::string errorMessage = "Ad failed to display";
    /// The countdown; none: the format's default (InterstitialSeconds, RewardedSeconds).
    std::optional<float> seconds;
};

/// The full-screen advertisement on screen.
struct MaxShownAd {
    MaxAdFormat format = MaxAdFormat::Interstitial;
    std::string adUnitIdentifier;
    std::string placement;
    std::string networkName;
    float seconds = 0.0f;           ///< the countdown's length
    float remainingSeconds = 0.0f;  ///< 0 once it is over
    bool rewardGranted = false;
    bool canClose = false;
};

/// A created banner.
struct MaxBannerState {
    std::string adUnitIdentifier;
    MaxBannerPosition position = MaxBannerPosition::BottomCenter;
    MaxColor backgroundColor;
    bool loaded = false;
    bool shown = false;
    std::vector<std::pair<std::string, std::string>> extraParameters;  ///< in the order set
};

class MaxSdk {
  public:
    static constexpr const char* Vendor = "max";
    static constexpr const char* LogCategory = "MaxSdk";
    static constexpr float InterstitialSeconds = 5.0f;
    static constexpr float RewardedSeconds = 15.0f;
    /// The reward a rewarded advertisement grants.
    static constexpr const char* RewardLabel = "coins";
    static constexpr int32_t RewardAmount = 1;
    static constexpr int32_t NotReadyErrorCode = -24;

    // ---- start
    static void SetSdkKey(const std::string& sdkKey);
    static void SetVerboseLogging(bool enabled);
    static bool IsVerboseLoggingEnabled();
    /// Starts the SDK (the ad units to preload are not used by this stand-in). Once started, calls again do
    /// nothing.
    static void InitializeSdk(const std::vector<std::string>& adUnitIds = {});
    static bool IsInitialized();
    static MaxSdkConfiguration GetSdkConfiguration();

    // ---- privacy
    static void SetHasUserConsent(bool hasUserConsent);
    static bool HasUserConsent();
    /// Whether SetHasUserConsent was ever called.
    static bool IsUserConsentSet();
    static void SetIsAgeRestrictedUser(bool isAgeRestrictedUser);
    static bool IsAgeRestrictedUser();
    static bool IsAgeRestrictedUserSet();

    // ---- interstitials and rewarded advertisements
    static void LoadInterstitial(const std::string& adUnitIdentifier);
    static bool IsInterstitialReady(const std::string& adUnitIdentifier);
    static void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement = {},
                                 const std::string& customData = {});
    static void LoadRewardedAd(const std::string& adUnitIdentifier);
    static bool IsRewardedAdReady(const std::string& adUnitIdentifier);
    static void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement = {},
                               const std::string& customData = {});

    // ---- banners
    /// Creates (again) the banner of the ad unit and starts its load; it stays hidden until shown.
    static void CreateBanner(const std::string& adUnitIdentifier, MaxBannerPosition position);
    static void SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                        const std::string& value);
    static void SetBannerBackgroundColor(const std::string& adUnitIdentifier, MaxColor color);
    static void ShowBanner(const std::string& adUnitIdentifier);
    static void HideBanner(const std::string& adUnitIdentifier);
    static std::optional<MaxBannerState> Banner(const std::string& adUnitIdentifier);
    /// The banners shown now.
    static std::vector<MaxBannerState> ShownBanners();

    // ---- device and segments
    /// The shared user segment's name; none until the app names one.
    static std::optional<std::string> UserSegmentName();
    static void SetUserSegmentName(std::optional<std::string> name);
    static bool IsTablet();
    static void ShowMediationDebugger();
    static bool IsMediationDebuggerShown();
    static void HideMediationDebugger();
    static int32_t MediationDebuggerOpenCount();

    // ---- the advertisement on screen (the overlay's close button and taps; tests)
    static std::optional<MaxShownAd> ShownAd();
    /// Closes it when it can be closed (see the file comment); false otherwise.
    static bool CloseShownAd();
    /// A tap on the advertisement: a click.
    static void ClickShownAd();

    // ---- scripting (tests)
    /// The answers of the next load requests of the format, in order; after them, the default answer.
    static void ScriptLoads(MaxAdFormat format, std::vector<MaxLoadScript> answers);
    static void SetDefaultLoad(MaxAdFormat format, MaxLoadScript answer);
    static void ScriptShow(MaxAdFormat format, MaxShowScript show);
    static void SetInitializationDelay(int32_t milliseconds);
    static void SetCountryCode(std::string countryCode);
    static void SetIsTablet(bool isTablet);
    /// Load requests made so far, per format.
    static int32_t LoadRequestCount(MaxAdFormat format);
    /// Returns once every callback queued so far has been delivered. Not on the callback thread.
    static void WaitForCallbacks();
    static bool IsCallbackThread();
    /// Back to a device that never ran the SDK: waits for the callbacks under way, forgets the state and
    /// the scripts, and drops the answers still pending. Subscriptions stay.
    static void Reset();
};

void DescribeType(lang::TypeBuilder<MaxBannerPosition>& t);

}  // namespace sdk
