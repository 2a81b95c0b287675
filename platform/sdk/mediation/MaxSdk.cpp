/*
 * Simulates ad loads, shows and banners with timers, keeping everything in one static State behind
 * a mutex. A load takes its scripted or default answer when it is requested, appends a line to the
 * outbox and leaves the outcome to a delayed step. That step updates the state and then posts the
 * event to a single callback thread, so a handler already sees the new state and may call back
 * into the SDK. After takes the state's mutex itself and must be called with it released, while
 * Deliver may be called with it held. Reset raises a generation number that turns delayed steps
 * still pending into no-ops.
 */
#include "platform/sdk/mediation/MaxSdk.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/lang/Clock.h"
#include "platform/lang/Log.h"
#include "platform/lang/TaskDelay.h"
#include "platform/sdk/outbox/Outbox.h"

namespace sdk {

namespace {

// The SDK's own callback thread: one item at a time, in posting order.
class CallbackThread {
  public:
    CallbackThread() : thread_([this] { Loop(); }) {}
    // An item under way finishes before the join returns; items still queued are dropped, because
    // Loop checks stopping_ before it looks at the queue.
    ~CallbackThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            queue_.push_back(std::move(work));
        }
        wake_.notify_all();
    }
    // An empty queue is not enough: Loop pops an item before running it, so running_ covers the
    // time the handler takes. Called from a handler this would never return, since running_ stays
    // true until that handler ends.
    void WaitUntilIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !running_; });
    }
    bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

  private:
    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            std::function<void()> work = std::move(queue_.front());
            queue_.pop_front();
            running_ = true;
            // The handler runs with the queue unlocked, so it can cause further posts without
            // deadlocking on mutex_. Those are appended and run after it.
            lock.unlock();
            // An exception that left the thread's function would end the process, so it is logged
            // and the loop goes on with the next item.
            try {
                work();
            } catch (const std::exception& e) {
                lang::Log::Error(MaxSdk::LogCategory, std::string("A callback's handler threw: ") + e.what());
            } catch (...) {
                lang::Log::Error(MaxSdk::LogCategory, "A callback's handler threw");
            }
            lock.lock();
            running_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    bool stopping_ = false;
    // Declared last because the constructor starts Loop at once, and Loop uses the mutex, the
    // conditions and the flags above.
    std::thread thread_;
};

// One interstitial or rewarded ad unit. A show or a new load clears ready but leaves info, so info
// may describe an advertisement that is already used up.
struct AdUnit {
    bool ready = false;
    MaxAdInfo info;  ///< of the loaded advertisement
};

// One banner with the data of its last filled load. state is the part handed out to callers; the
// other two fields serve the impression and its revenue event.
struct BannerSlot {
    MaxBannerState state;
    MaxAdInfo info;
    bool impressionSent = false;  ///< for the advertisement loaded now
};

// The full-screen advertisement on screen. The countdown is worked out from startedAt, a monotonic
// time, and id tells this show from a later one of the same ad unit.
struct Shown {
    MaxShownAd ad;
    MaxAdInfo info;
    double startedAt = 0.0;
    uint64_t id = 0;
};

constexpr size_t kFormats = 3;

struct State {
    // The callbacks come first, so the thread that raises them goes before them.
    lang::Event<MaxSdkConfiguration> onSdkInitialized;
    MaxFullScreenCallbacks interstitial;
    MaxRewardedCallbacks rewarded;
    MaxBannerCallbacks banner;

    std::mutex mutex;
    uint64_t generation = 0;  ///< answers of an earlier generation are dropped
    std::string sdkKey;
    bool verbose = false;
    bool initializing = false;
    bool initialized = false;
    std::optional<bool> hasUserConsent;
    std::optional<bool> isAgeRestrictedUser;
    std::string countryCode = "US";
    bool isTablet = false;
    std::optional<std::string> userSegmentName;
    bool debuggerShown = false;
    int32_t debuggerOpens = 0;
    int32_t initializationDelay = 500;

    // Indexed by Index(format), so only Interstitial (0) and Rewarded (1) fit; Banner (2) would be
    // past the end here and in showScripts.
    std::map<std::string, AdUnit> units[2];  ///< interstitial, rewarded
    std::map<std::string, BannerSlot> banners;
    // Kept apart from the banners, so parameters set before CreateBanner, or before creating the
    // banner again, still apply.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> bannerParameters;
    std::optional<Shown> shown;
    // Reset does not rewind this, so a show after a reset cannot get the id of an earlier one.
    uint64_t nextShowId = 1;

    std::deque<MaxLoadScript> loadScripts[kFormats];
    MaxLoadScript defaultLoads[kFormats];
    std::optional<MaxShowScript> showScripts[2];
    int32_t loadRequests[kFormats] = {0, 0, 0};

    // Last, so it stops first.
    CallbackThread thread;

    State() { defaultLoads[static_cast<size_t>(MaxAdFormat::Banner)].delayMilliseconds = 1000; }
};

// Built on the first call, which also starts the callback thread. As a static it outlives the
// calls, so queued lambdas may keep references to its callback members.
State& S() {
    static State state;
    return state;
}

size_t Index(MaxAdFormat format) {
    return static_cast<size_t>(format);
}

// A key of ten characters gives six stars and its last four characters. One of four or fewer gives
// only stars, since its last four would be the whole key.
std::string MaskedKey(const std::string& key) {
    if (key.size() <= 4) return std::string(key.size(), '*');
    return std::string(key.size() - 4, '*') + key.substr(key.size() - 4);
}

// An unset flag becomes a default-constructed OutboxValue instead of false, which would read as a
// refusal.
OutboxValue NullableBool(const std::optional<bool>& value) {
    return value ? OutboxValue(*value) : OutboxValue();
}

// The privacy flags every request carries. Caller holds the lock.
OutboxValue PrivacyLocked(const State& s) {
    return OutboxValue::MakeObject({{"hasUserConsent", NullableBool(s.hasUserConsent)},
                                    {"isAgeRestrictedUser", NullableBool(s.isAgeRestrictedUser)}});
}

// Reads s.verbose, so the caller holds the lock.
void Verbose(const State& s, const std::string& line) {
    if (s.verbose) lang::Log::Info(MaxSdk::LogCategory, line);
}

// Runs `work` on the pumping thread once `milliseconds` have passed, unless the SDK was reset meanwhile.
// The caller must not hold the lock.
void After(int32_t milliseconds, std::function<void(State&)> work) {
    State& s = S();
    std::unique_lock lock(s.mutex);
    // The generation at the time of the request; the delayed step compares it with the current
    // one, which Reset raises.
    const uint64_t generation = s.generation;
    lock.unlock();
    // A negative delay counts as zero.
    lang::Delay(std::max(0, milliseconds)).Then([generation, work = std::move(work)] {
        State& state = S();
        {
            std::lock_guard stateLock(state.mutex);
            if (state.generation != generation) return;
        }
        // Runs after the lock is released, because the steps passed in lock the state themselves.
        work(state);
    });
}

// Only queues the callback, so it may be called under the state's lock: the handler runs later, on
// the callback thread, without that lock. Events posted under one lock keep their order.
void Deliver(std::function<void()> callback) {
    S().thread.Post(std::move(callback));
}

// Leaves placement empty, as no show has named one yet; ShowFullScreen fills it in.
MaxAdInfo MakeInfo(MaxAdFormat format, const std::string& adUnit, const MaxLoadScript& script) {
    MaxAdInfo info;
    info.adUnitIdentifier = adUnit;
    info.adFormat = MaxAdFormatLabel(format);
    info.networkName = script.networkName;
    info.networkPlacement = script.networkPlacement;
    info.creativeIdentifier = script.creativeIdentifier;
    info.revenue = script.revenue;
    info.revenuePrecision = "exact";
    return info;
}

// Counts the request and picks its answer. With two answers scripted, the first and second
// requests use them up and the third gets the format's default. Caller holds the lock.
MaxLoadScript TakeLoadScriptLocked(State& s, MaxAdFormat format) {
    const size_t i = Index(format);
    ++s.loadRequests[i];
    if (s.loadScripts[i].empty()) return s.defaultLoads[i];
    MaxLoadScript script = std::move(s.loadScripts[i].front());
    s.loadScripts[i].pop_front();
    return script;
}

// Rewarded callbacks extend the full-screen ones, so both formats share the load, show, click and
// close code; only the reward event needs s.rewarded itself. Any format but Rewarded gets the
// interstitial's callbacks.
MaxFullScreenCallbacks& FullScreenCallbacks(State& s, MaxAdFormat format) {
    if (format == MaxAdFormat::Rewarded) return s.rewarded;
    return s.interstitial;
}

void LoadFullScreen(MaxAdFormat format, const std::string& adUnit) {
    State& s = S();
    MaxLoadScript script;
    {
        std::lock_guard lock(s.mutex);
        // An advertisement loaded earlier stops being ready as soon as a new load starts, and
        // stays so if that load fails.
        s.units[Index(format)][adUnit].ready = false;
        // Taken now and not when the answer is due, so scripts changed during the delay affect
        // later requests only.
        script = TakeLoadScriptLocked(s, format);
        Outbox::Append(MaxSdk::Vendor, "loadAd", {MaxAdFormatLabel(format), adUnit, PrivacyLocked(s)});
        Verbose(s, std::string("Loading ") + MaxAdFormatLabel(format) + " " + adUnit);
    }
    After(script.delayMilliseconds, [format, adUnit, script](State& state) {
        MaxFullScreenCallbacks& callbacks = FullScreenCallbacks(state, format);
        if (!script.fill) {
            MaxErrorInfo error{script.errorCode, script.errorMessage,
                               "Waterfall: " + script.networkName + " " + script.errorMessage};
            Deliver([&callbacks, adUnit, error] { callbacks.OnAdLoadFailedEvent.Raise(adUnit, error); });
            return;
        }
        MaxAdInfo info = MakeInfo(format, adUnit, script);
        {
            // ready is set before the loaded event is queued, so a handler of that event can show
            // the advertisement straight away.
            std::lock_guard lock(state.mutex);
            AdUnit& unit = state.units[Index(format)][adUnit];
            unit.ready = true;
            unit.info = info;
        }
        Deliver([&callbacks, adUnit, info] { callbacks.OnAdLoadedEvent.Raise(adUnit, info); });
    });
}

bool IsReady(MaxAdFormat format, const std::string& adUnit) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto& units = s.units[Index(format)];
    // Looks up with find, so asking about an unknown ad unit does not add an entry for it.
    auto it = units.find(adUnit);
    return it != units.end() && it->second.ready;
}

// Runs when a rewarded show's countdown ends, and grants at most once per show.
void GrantReward(uint64_t showId) {
    State& s = S();
    MaxAdInfo info;
    std::string adUnit;
    {
        std::lock_guard lock(s.mutex);
        // Closing clears s.shown, which is how an early close forfeits the reward. If show 7 was
        // closed and show 8 is on screen, the timer of show 7 finds id 8 and does nothing.
        if (!s.shown || s.shown->id != showId || s.shown->ad.rewardGranted) return;
        s.shown->ad.rewardGranted = true;
        info = s.shown->info;
        adUnit = s.shown->ad.adUnitIdentifier;
        Verbose(s, "Reward granted for " + adUnit);
    }
    const MaxReward reward{MaxSdk::RewardLabel, MaxSdk::RewardAmount};
    Deliver([adUnit, reward, info] { S().rewarded.OnAdReceivedRewardEvent.Raise(adUnit, reward, info); });
}

// Decides at once whether the show succeeds and queues either the failure or the displayed and
// revenue events. The advertisement then stays in s.shown until CloseShownAd or Reset clears it.
void ShowFullScreen(MaxAdFormat format, const std::string& adUnit, const std::string& placement,
                    const std::string& customData) {
    State& s = S();
    MaxFullScreenCallbacks& callbacks = FullScreenCallbacks(s, format);
    std::unique_lock lock(s.mutex);
    AdUnit& unit = s.units[Index(format)][adUnit];
    // The script is used up by this show even when the show fails for another reason.
    std::optional<MaxShowScript> script = std::exchange(s.showScripts[Index(format)], std::nullopt);
    MaxAdInfo info = unit.info;
    // An ad unit that was never loaded has an empty info, so its identifier and format are set
    // here for the failure event too.
    info.adUnitIdentifier = adUnit;
    info.adFormat = MaxAdFormatLabel(format);
    info.placement = placement;
    std::optional<MaxErrorInfo> failure;
    // The first reason that applies wins: an ad unit that is not ready reports that even while
    // another advertisement is on screen, and a scripted failure counts only when the show would
    // otherwise succeed.
    if (!unit.ready)
        failure = MaxErrorInfo{MaxSdk::NotReadyErrorCode, "Ad not ready", ""};
    else if (s.shown)
        failure = MaxErrorInfo{-23, "Another ad is already showing", ""};
    else if (script && script->displayFails)
        failure = MaxErrorInfo{script->errorCode, script->errorMessage, ""};
    // Cleared on failure as well, so an ad unit refused because another advertisement is showing
    // must be loaded again.
    unit.ready = false;
    if (failure) {
        Verbose(s, "Cannot show " + adUnit + ": " + failure->message);
        Deliver([&callbacks, adUnit, error = *failure, info] {
            callbacks.OnAdDisplayFailedEvent.Raise(adUnit, error, info);
        });
        return;
    }
    Shown shown;
    shown.id = s.nextShowId++;
    shown.info = info;
    shown.startedAt = lang::Clock::MonotonicSeconds();
    shown.ad.format = format;
    shown.ad.adUnitIdentifier = adUnit;
    shown.ad.placement = placement;
    shown.ad.networkName = info.networkName;
    // A scripted countdown wins, even one of zero; otherwise it is 15 seconds for a rewarded
    // advertisement and 5 for an interstitial.
    shown.ad.seconds =
        script && script->seconds
            ? *script->seconds
            : (format == MaxAdFormat::Rewarded ? MaxSdk::RewardedSeconds : MaxSdk::InterstitialSeconds);
    const uint64_t showId = shown.id;
    const float seconds = shown.ad.seconds;
    s.shown = std::move(shown);
    Outbox::Append(MaxSdk::Vendor, "impression",
                   {MaxAdFormatLabel(format), adUnit, placement, customData, info.networkName, info.revenue,
                    PrivacyLocked(s)});
    Verbose(s, "Showing " + adUnit + " at '" + placement + "'");
    // Both events go in one queue item, so no other callback can come between them.
    Deliver([&callbacks, adUnit, info] {
        callbacks.OnAdDisplayedEvent.Raise(adUnit, info);
        callbacks.OnAdRevenuePaidEvent.Raise(adUnit, info);
    });
    // After locks the same non-recursive mutex, so holding it here would deadlock.
    lock.unlock();
    if (format == MaxAdFormat::Rewarded)
        After(static_cast<int32_t>(seconds * 1000.0f), [showId](State&) { GrantReward(showId); });
}

// Works the countdown out from the clock on demand; nothing updates it in between, so callers
// refresh before reading. An interstitial of 5 s started at 100.0 has 1.5 s left at 103.5 and
// cannot be closed; from 105.0 on it has 0 left and can. A rewarded one can be closed throughout.
// Caller holds the lock.
void RefreshShownLocked(State& s) {
    if (!s.shown) return;
    MaxShownAd& ad = s.shown->ad;
    const double elapsed = lang::Clock::MonotonicSeconds() - s.shown->startedAt;
    ad.remainingSeconds = static_cast<float>(std::max(0.0, static_cast<double>(ad.seconds) - elapsed));
    ad.canClose = ad.format == MaxAdFormat::Rewarded || ad.remainingSeconds <= 0.0f;
}

// A loaded banner on screen counts one impression per load. Caller holds the lock.
void BannerImpressionLocked(State& s, BannerSlot& banner) {
    // Called both when a load is filled and when the banner is shown, in either order; the call
    // that finds both flags set sends the impression. Hiding and showing again sends no second
    // one.
    if (!banner.state.loaded || !banner.state.shown || banner.impressionSent) return;
    banner.impressionSent = true;
    const std::string adUnit = banner.state.adUnitIdentifier;
    Outbox::Append(MaxSdk::Vendor, "impression",
                   {MaxAdFormatLabel(MaxAdFormat::Banner), adUnit, "", "", banner.info.networkName,
                    banner.info.revenue, PrivacyLocked(s)});
    Deliver([adUnit, info = banner.info] { S().banner.OnAdRevenuePaidEvent.Raise(adUnit, info); });
}

}  // namespace

const char* MaxAdFormatLabel(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::Interstitial:
            return "INTER";
        case MaxAdFormat::Rewarded:
            return "REWARDED";
        case MaxAdFormat::Banner:
            return "BANNER";
    }
    // Reached only by a value outside the enumeration.
    return "UNKNOWN";
}

void DescribeType(lang::TypeBuilder<MaxBannerPosition>& t) {
    t.Named("Sdk.Max.BannerPosition")
        .Value("TopLeft", MaxBannerPosition::TopLeft)
        .Value("TopCenter", MaxBannerPosition::TopCenter)
        .Value("TopRight", MaxBannerPosition::TopRight)
        .Value("Centered", MaxBannerPosition::Centered)
        .Value("CenterLeft", MaxBannerPosition::CenterLeft)
        .Value("CenterRight", MaxBannerPosition::CenterRight)
        .Value("BottomLeft", MaxBannerPosition::BottomLeft)
        .Value("BottomCenter", MaxBannerPosition::BottomCenter)
        .Value("BottomRight", MaxBannerPosition::BottomRight);
}

// These accessors return references into the static State without locking. Reset leaves the events
// alone, so subscribers need not subscribe again.
lang::Event<MaxSdkConfiguration>& MaxSdkCallbacks::OnSdkInitializedEvent() {
    return S().onSdkInitialized;
}
MaxFullScreenCallbacks& MaxSdkCallbacks::Interstitial() {
    return S().interstitial;
}
MaxRewardedCallbacks& MaxSdkCallbacks::Rewarded() {
    return S().rewarded;
}
MaxBannerCallbacks& MaxSdkCallbacks::Banner() {
    return S().banner;
}

// ================================================================================== start

void MaxSdk::SetSdkKey(const std::string& sdkKey) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.sdkKey = sdkKey;
    Verbose(s, "SDK key set: " + MaskedKey(sdkKey));
}

void MaxSdk::SetVerboseLogging(bool enabled) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.verbose = enabled;
}

bool MaxSdk::IsVerboseLoggingEnabled() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.verbose;
}

void MaxSdk::InitializeSdk(const std::vector<std::string>&) {
    State& s = S();
    int32_t delay;
    {
        std::lock_guard lock(s.mutex);
        // A call during the start delay is ignored too, so one start raises the initialized event
        // once.
        if (s.initializing || s.initialized) return;
        // Returns before initializing is set, so the app can set a key and call again.
        if (s.sdkKey.empty()) {
            lang::Log::Error(LogCategory, "No SDK key specified: the SDK does not start");
            return;
        }
        s.initializing = true;
        delay = s.initializationDelay;
        Outbox::Append(Vendor, "initialize", {MaskedKey(s.sdkKey), PrivacyLocked(s)});
        Verbose(s, "Initializing with key " + MaskedKey(s.sdkKey));
    }
    After(delay, [](State& state) {
        MaxSdkConfiguration configuration;
        {
            std::lock_guard lock(state.mutex);
            state.initializing = false;
            state.initialized = true;
            // The country code is read when the delay ends, so SetCountryCode called during the
            // start still counts.
            configuration = {true, state.countryCode};
            Verbose(state, "Initialized; country " + state.countryCode);
        }
        Deliver([configuration] { S().onSdkInitialized.Raise(configuration); });
    });
}

bool MaxSdk::IsInitialized() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.initialized;
}

MaxSdkConfiguration MaxSdk::GetSdkConfiguration() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // The country code stays empty until the start has finished.
    return {s.initialized, s.initialized ? s.countryCode : std::string()};
}

// ================================================================================== privacy

void MaxSdk::SetHasUserConsent(bool hasUserConsent) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.hasUserConsent = hasUserConsent;
}

bool MaxSdk::HasUserConsent() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Unset reads as false here; IsUserConsentSet tells the two apart.
    return s.hasUserConsent.value_or(false);
}

bool MaxSdk::IsUserConsentSet() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.hasUserConsent.has_value();
}

void MaxSdk::SetIsAgeRestrictedUser(bool isAgeRestrictedUser) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.isAgeRestrictedUser = isAgeRestrictedUser;
}

bool MaxSdk::IsAgeRestrictedUser() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // As with consent, false may also mean that the flag was never set.
    return s.isAgeRestrictedUser.value_or(false);
}

bool MaxSdk::IsAgeRestrictedUserSet() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.isAgeRestrictedUser.has_value();
}

// ================================================================================== full-screen formats

void MaxSdk::LoadInterstitial(const std::string& adUnitIdentifier) {
    LoadFullScreen(MaxAdFormat::Interstitial, adUnitIdentifier);
}

bool MaxSdk::IsInterstitialReady(const std::string& adUnitIdentifier) {
    return IsReady(MaxAdFormat::Interstitial, adUnitIdentifier);
}

void MaxSdk::ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                              const std::string& customData) {
    ShowFullScreen(MaxAdFormat::Interstitial, adUnitIdentifier, placement, customData);
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitIdentifier) {
    LoadFullScreen(MaxAdFormat::Rewarded, adUnitIdentifier);
}

bool MaxSdk::IsRewardedAdReady(const std::string& adUnitIdentifier) {
    return IsReady(MaxAdFormat::Rewarded, adUnitIdentifier);
}

void MaxSdk::ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                            const std::string& customData) {
    ShowFullScreen(MaxAdFormat::Rewarded, adUnitIdentifier, placement, customData);
}

// Returns a copy with the countdown as of this call; the copy does not count down by itself.
std::optional<MaxShownAd> MaxSdk::ShownAd() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    RefreshShownLocked(s);
    if (!s.shown) return std::nullopt;
    return s.shown->ad;
}

bool MaxSdk::CloseShownAd() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // canClose is only as fresh as the last refresh, so without this an interstitial whose
    // countdown has just ended could be refused.
    RefreshShownLocked(s);
    if (!s.shown || !s.shown->ad.canClose) return false;
    // Copied before the reset below destroys the record they come from.
    const MaxAdFormat format = s.shown->ad.format;
    const std::string adUnit = s.shown->ad.adUnitIdentifier;
    MaxAdInfo info = s.shown->info;
    s.shown.reset();
    Verbose(s, "Closed " + adUnit);
    MaxFullScreenCallbacks& callbacks = FullScreenCallbacks(s, format);
    Deliver([&callbacks, adUnit, info] { callbacks.OnAdHiddenEvent.Raise(adUnit, info); });
    return true;
}

// Leaves the advertisement on screen, so each further press is another click with its own outbox
// line and event.
void MaxSdk::ClickShownAd() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.shown) return;
    const MaxAdFormat format = s.shown->ad.format;
    const std::string adUnit = s.shown->ad.adUnitIdentifier;
    MaxAdInfo info = s.shown->info;
    Outbox::Append(Vendor, "click", {MaxAdFormatLabel(format), adUnit, s.shown->ad.placement});
    MaxFullScreenCallbacks& callbacks = FullScreenCallbacks(s, format);
    Deliver([&callbacks, adUnit, info] { callbacks.OnAdClickedEvent.Raise(adUnit, info); });
}

// ================================================================================== banners

void MaxSdk::CreateBanner(const std::string& adUnitIdentifier, MaxBannerPosition position) {
    State& s = S();
    MaxLoadScript script;
    {
        std::lock_guard lock(s.mutex);
        BannerSlot& banner = s.banners[adUnitIdentifier];
        // The colour outlives the fresh slot, so it may be set before the banner is created and
        // survives creating it again. The loaded, shown and impression flags start over.
        const MaxColor color = banner.state.backgroundColor;
        banner = BannerSlot{};
        banner.state.adUnitIdentifier = adUnitIdentifier;
        banner.state.position = position;
        banner.state.backgroundColor = color;
        banner.state.extraParameters = s.bannerParameters[adUnitIdentifier];
        script = TakeLoadScriptLocked(s, MaxAdFormat::Banner);
        Outbox::Append(Vendor, "loadAd",
                       {MaxAdFormatLabel(MaxAdFormat::Banner), adUnitIdentifier, PrivacyLocked(s)});
        Verbose(s, "Creating banner " + adUnitIdentifier);
    }
    After(script.delayMilliseconds, [adUnitIdentifier, script](State& state) {
        if (!script.fill) {
            MaxErrorInfo error{script.errorCode, script.errorMessage,
                               "Waterfall: " + script.networkName + " " + script.errorMessage};
            Deliver(
                [adUnitIdentifier, error] { S().banner.OnAdLoadFailedEvent.Raise(adUnitIdentifier, error); });
            return;
        }
        MaxAdInfo info = MakeInfo(MaxAdFormat::Banner, adUnitIdentifier, script);
        {
            std::lock_guard lock(state.mutex);
            BannerSlot& banner = state.banners[adUnitIdentifier];
            banner.state.loaded = true;
            banner.info = info;
            // A newly loaded advertisement earns its own impression.
            banner.impressionSent = false;
            // Queued before the call below, so the loaded event reaches subscribers ahead of the
            // revenue event when the banner is already shown.
            Deliver([adUnitIdentifier, info] { S().banner.OnAdLoadedEvent.Raise(adUnitIdentifier, info); });
            BannerImpressionLocked(state, banner);
        }
    });
}

void MaxSdk::SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                     const std::string& value) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto& parameters = s.bannerParameters[adUnitIdentifier];
    // Setting a key again moves it to the end: a=1, b=2 followed by a=3 gives b=2, a=3.
    std::erase_if(parameters, [&](const auto& p) { return p.first == key; });
    parameters.emplace_back(key, value);
    auto it = s.banners.find(adUnitIdentifier);
    // The banner holds its own copy of the list, so an existing one is brought up to date here.
    if (it != s.banners.end()) it->second.state.extraParameters = parameters;
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitIdentifier, MaxColor color) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Makes the slot when there is none yet; CreateBanner picks the colour up from it.
    s.banners[adUnitIdentifier].state.backgroundColor = color;
    s.banners[adUnitIdentifier].state.adUnitIdentifier = adUnitIdentifier;
}

void MaxSdk::ShowBanner(const std::string& adUnitIdentifier) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.banners.find(adUnitIdentifier);
    if (it == s.banners.end()) {
        lang::Log::Warning(LogCategory, "Banner " + adUnitIdentifier + " shown before it was created");
        return;
    }
    // Kept even while the load is pending, so the banner appears and counts its impression once
    // the load is filled.
    it->second.state.shown = true;
    BannerImpressionLocked(s, it->second);
}

// Only the flag changes: the banner stays loaded and can be shown again without a new load. An
// unknown ad unit is ignored.
void MaxSdk::HideBanner(const std::string& adUnitIdentifier) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.banners.find(adUnitIdentifier);
    if (it != s.banners.end()) it->second.state.shown = false;
}

std::optional<MaxBannerState> MaxSdk::Banner(const std::string& adUnitIdentifier) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.banners.find(adUnitIdentifier);
    if (it == s.banners.end()) return std::nullopt;
    return it->second.state;
}

std::vector<MaxBannerState> MaxSdk::ShownBanners() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<MaxBannerState> shown;
    // A banner still loading is left out although it was asked to show. The map orders the result
    // by ad unit identifier, not by the time of showing.
    for (const auto& [id, banner] : s.banners)
        if (banner.state.shown && banner.state.loaded) shown.push_back(banner.state);
    return shown;
}

// ================================================================================== device and segments

std::optional<std::string> MaxSdk::UserSegmentName() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.userSegmentName;
}

void MaxSdk::SetUserSegmentName(std::optional<std::string> name) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.userSegmentName = std::move(name);
}

bool MaxSdk::IsTablet() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.isTablet;
}

void MaxSdk::ShowMediationDebugger() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Opening it while it is open does not count as another opening.
    if (s.debuggerShown) return;
    s.debuggerShown = true;
    ++s.debuggerOpens;
    lang::Log::Info(LogCategory, "Mediation debugger opened");
}

bool MaxSdk::IsMediationDebuggerShown() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.debuggerShown;
}

void MaxSdk::HideMediationDebugger() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.debuggerShown = false;
}

int32_t MaxSdk::MediationDebuggerOpenCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.debuggerOpens;
}

// ================================================================================== scripting

void MaxSdk::ScriptLoads(MaxAdFormat format, std::vector<MaxLoadScript> answers) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Added behind answers still waiting, so repeated calls extend the script.
    for (MaxLoadScript& answer : answers) s.loadScripts[Index(format)].push_back(std::move(answer));
}

void MaxSdk::SetDefaultLoad(MaxAdFormat format, MaxLoadScript answer) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.defaultLoads[Index(format)] = std::move(answer);
}

void MaxSdk::ScriptShow(MaxAdFormat format, MaxShowScript show) {
    // Banners have no show script, and their index would be outside showScripts.
    if (format == MaxAdFormat::Banner) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Holds a single script: a second call before the show replaces the first.
    s.showScripts[Index(format)] = std::move(show);
}

void MaxSdk::SetInitializationDelay(int32_t milliseconds) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.initializationDelay = milliseconds;
}

void MaxSdk::SetCountryCode(std::string countryCode) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.countryCode = std::move(countryCode);
}

void MaxSdk::SetIsTablet(bool isTablet) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.isTablet = isTablet;
}

int32_t MaxSdk::LoadRequestCount(MaxAdFormat format) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.loadRequests[Index(format)];
}

// Covers callbacks already queued; an answer still waiting for its delay is not waited for.
void MaxSdk::WaitForCallbacks() {
    S().thread.WaitUntilIdle();
}

bool MaxSdk::IsCallbackThread() {
    return S().thread.IsCurrent();
}

void MaxSdk::Reset() {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        // Raised before the wait, so a delayed step that comes due meanwhile finds a newer
        // generation and posts nothing.
        ++s.generation;
    }
    // Waits without the state's lock, because a running handler may need it to finish. For the
    // same reason as in WaitUntilIdle, Reset must not be called from a handler.
    s.thread.WaitUntilIdle();
    std::lock_guard lock(s.mutex);
    s.sdkKey.clear();
    s.verbose = false;
    s.initializing = s.initialized = false;
    s.hasUserConsent.reset();
    s.isAgeRestrictedUser.reset();
    // The values set here repeat the defaults of State, so a default changed in one place must be
    // changed in the other.
    s.countryCode = "US";
    s.isTablet = false;
    s.userSegmentName.reset();
    s.debuggerShown = false;
    s.debuggerOpens = 0;
    s.initializationDelay = 500;
    for (auto& units : s.units) units.clear();
    s.banners.clear();
    s.bannerParameters.clear();
    s.shown.reset();
    for (size_t i = 0; i < kFormats; ++i) {
        s.loadScripts[i].clear();
        s.defaultLoads[i] = MaxLoadScript{};
        s.loadRequests[i] = 0;
    }
    // Repeats what State's constructor does, since the loop above has just put the banner's delay
    // back to the general 1500 ms.
    s.defaultLoads[Index(MaxAdFormat::Banner)].delayMilliseconds = 1000;
    for (auto& show : s.showScripts) show.reset();
}

}  // namespace sdk
