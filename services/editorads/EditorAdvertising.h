/*
 * Runs a closed loop between settings, modules and one canvas. The service builds a module per
 * supported format and, on Initialize, starts each through its EditorModuleCore, which answers the
 * load after a delay. A show request travels from the module to the canvas together with a
 * callback for the show result. When the advertisement goes, the canvas raises a static event
 * carrying the format and the close result, and this leads back to the module's hide handler and
 * the next load. The modules hold plain references into the settings object, so it must outlive
 * them.
 */
#pragma once
// The simulated ad network "editor": it stands in for a real network in a development build, speaking the
// same network contract as the mediation adapter. Each configured format's module answers its first load
// after firstLoadDelay seconds and every reload reloadDelay seconds after a close (scaled time, through the
// Scheduler), and shows its advertisement on the AdvertisingEditorCanvas (resource
// "AdvertisingEditorCanvas"): a banner rectangle naming its placement, or a full-screen panel with a
// countdown and a close button. A full-screen advertisement closed once its countdown is over reports
// Success, closed earlier Skip (a rewarded one can be closed at once, an interstitial after
// interstitialCloseButtonDelay seconds); the module's hot keys (Escape by default) close it with their own
// result. Only a development build supports the network; elsewhere the advertising manager never starts it.
// Main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/AdModule.h"
#include "framework/abstractions/IAdvertisingService.h"
#include "framework/services/AssetSingleton.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/resources/Template.h"
#include "services/advertising/BannerModuleImplementor.h"
#include "services/advertising/InterstitialModuleImplementor.h"
#include "services/advertising/RewardedVideoModuleImplementor.h"

namespace engine {
// Declarations are enough here because the canvas and the banner view hold these types only
// through engine::Ref. Code that uses the objects themselves has to include their headers.
class Button;
class CanvasScaler;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace services {

using framework::AdActionResultType;
using framework::AdModule;

// ================================================================================== settings

struct AdCloseStatusHotKey {
    engine::KeyCode hotkey = engine::KeyCode::Escape;
    // Reported as it stands, whatever the countdown shows. With the defaults, a rewarded
    // advertisement of 15 seconds closed after 2 gives Skip through the close button but Success
    // through Escape.
    AdActionResultType closeResultType = AdActionResultType::Success;
};

// Base of the per-format settings: timing and hot keys live here, and a subclass names its format
// through ModuleType. Keep and pass it by reference or pointer, since a copy into a plain
// AdModuleSettings loses the subclass and answers None.
class AdModuleSettings {
  public:
    virtual ~AdModuleSettings() = default;
    virtual AdModule ModuleType() const { return AdModule::None; }

    int32_t FirstLoadDelay() const { return firstLoadDelay; }
    int32_t ReloadDelay() const { return reloadDelay; }
    const std::vector<AdCloseStatusHotKey>& HotKeys() const { return hotKeys; }

    // Whole seconds, counted from the module's Initialize to its first load answer.
    int32_t firstLoadDelay = 1;
    // Whole seconds, counted from the close of an advertisement, so with the default the format is
    // loaded again 2 seconds after it went.
    int32_t reloadDelay = 2;
    // Sized rather than braced: GCC 12 at -O2 misreads the braced list as uninitialised.
    std::vector<AdCloseStatusHotKey> hotKeys = std::vector<AdCloseStatusHotKey>(1);
};

// The values are written out, so adding or reordering names leaves the existing numbers unchanged.
enum class BannerSizeType {
    BannerType_320x50 = 0,
    BannerType_300x250 = 1,
    BannerType_728x90 = 2,
    BannerType_160x600 = 3,
    BannerType_Custom = 4
};
enum class EditorBannerPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5
};
// A device's enumerator carries its density as its own value, so a cast yields the DPI. None and
// Custom are markers instead: their 0 and 465 are not used as densities. A device added with the
// value 465 would compare equal to Custom and be treated as such.
enum class DeviceDPI {
    None = 0,
    Iphone5 = 326,
    Iphone7Plus = 401,
    IphoneX = 463,
    IphoneXr = 324,
    IphoneXsMax = 456,
    SamsungS8 = 568,
    XiaomiRN5 = 403,
    Custom = 465
};

// Adds size, placement and screen-edge data to the common timing. BannerView::Compute turns these
// values into a rectangle for a given orientation.
class CustomBannerSettings final : public AdModuleSettings {
  public:
    // Has to be spelled out, because the constructor below suppresses the implicit one and
    // AdvertisingEditorSettings default-constructs its banner settings.
    CustomBannerSettings() = default;
    // Takes the banner's own values only. The load delays and hot keys are not parameters; they
    // are the public fields of the base class.
    CustomBannerSettings(BannerSizeType sizeType, EditorBannerPosition position,
                         engine::Vector2 customBannerSize, bool useNotchArea, float notchAreaSize,
                         bool useHomeButtonArea, float homeButtonAreaSize, DeviceDPI currentDeviceDPI,
                         int32_t customDeviceDPI);
    AdModule ModuleType() const override { return AdModule::Banner; }

    // Read the reserved area through this method, not the field: the field keeps its number while
    // the switch is off. With the defaults it gives 63; with useNotchArea false it gives 0
    // although notchAreaSize is still 63.
    float NotchAreaSize() const { return useNotchArea ? notchAreaSize : 0.0f; }
    // Follows the same rule with its own switch: 44 by default, 0 when useHomeButtonArea is false.
    float HomeButtonAreaSize() const { return useHomeButtonArea ? homeButtonAreaSize : 0.0f; }
    /// The chosen DPI; for None and Custom customDeviceDPI, or 463 when that is 0.
    int32_t CurrentDeviceDPI() const;

    BannerSizeType sizeType = BannerSizeType::BannerType_320x50;
    EditorBannerPosition position = EditorBannerPosition::Bottom;
    engine::Vector2 customBannerSize;
    bool useNotchArea = true;
    float notchAreaSize = 63.0f;
    bool useHomeButtonArea = true;
    float homeButtonAreaSize = 44.0f;
    // With this default CurrentDeviceDPI gives 463 and customDeviceDPI is ignored. Set to Custom,
    // a customDeviceDPI of 400 gives 400, while one left at 0 falls back to 463.
    DeviceDPI currentDeviceDPI = DeviceDPI::IphoneX;
    int32_t customDeviceDPI = 0;
};

class InterstitialSettings final : public AdModuleSettings {
  public:
    AdModule ModuleType() const override { return AdModule::Interstitial; }
};

class RewardedVideoSettings final : public AdModuleSettings {
  public:
    AdModule ModuleType() const override { return AdModule::RewardedVideo; }
};

// Timing of the full-screen panel, shared by interstitial and rewarded advertisements. It has no
// ModuleType and does not derive from AdModuleSettings, so it never counts as a format.
struct VideoSettings {
    float FullScreenAdDuration() const { return fullScreenAdDuration; }
    float InterstitialCloseButtonDelay() const { return interstitialCloseButtonDelay; }
    bool ShouldUseUnscaledDeltaTime() const { return shouldUseUnscaledDeltaTime; }

    // Seconds until a close counts as Success. An interstitial closed by its button after 10
    // seconds therefore reports Skip, and one closed after 15 reports Success.
    float fullScreenAdDuration = 15.0f;
    // Seconds during which an interstitial has no usable close button. Keep it below
    // fullScreenAdDuration if Skip is to be reachable by the button: with 5 and 15, that leaves a
    // window of 10 seconds.
    float interstitialCloseButtonDelay = 5.0f;
    // Chooses the clock of the canvas countdowns only. When false they follow the game's time
    // scale, so a scale of zero stops them; the load delays use scaled time in either case.
    bool shouldUseUnscaledDeltaTime = false;
};

// The one settings asset behind the simulated network. The accessors return references into this
// object, so what they give is valid only while the asset lives.
class AdvertisingEditorSettings : public framework::AssetSingleton<AdvertisingEditorSettings> {
  public:
    const CustomBannerSettings& EditorBannerSettings() const { return customBannerSettings; }
    const VideoSettings& EditorVideoSettings() const { return videoSettings; }
    const InterstitialSettings& EditorInterstitialModuleSettings() const {
        return interstitialModuleSettings;
    }
    const RewardedVideoSettings& EditorRewardedVideoModuleSettings() const {
        return rewardedVideoModuleSettings;
    }
    /// The formats of the module settings in their declaration order that supportedModules names.
    std::vector<AdModule> SupportedModules();

    // A set of flags: a format left out here gets no module. The order of the flags does not
    // matter, as SupportedModules follows the fields below; the default gives Banner,
    // Interstitial, RewardedVideo.
    AdModule supportedModules = AdModule::RewardedVideo | AdModule::Interstitial | AdModule::Banner;
    CustomBannerSettings customBannerSettings;
    VideoSettings videoSettings;
    InterstitialSettings interstitialModuleSettings;
    RewardedVideoSettings rewardedVideoModuleSettings;

  private:
    /// By field name, made on first use.
    std::map<std::string, const AdModuleSettings*> modules_;
    // Needed beside the map because std::map iterates in key order, which would lose the
    // declaration order that SupportedModules promises.
    std::vector<std::string> order_;
};

// ================================================================================== the canvas

/// Counts down once; its callback runs when the remaining time reaches zero or less.
class EditorSimpleTimer {
  public:
    // Gives the timer a new duration and a new callback together, so one timer object can serve
    // one advertisement after another.
    void ResetTimer(float duration, std::function<void()> callback);
    // The timer has no clock of its own and moves only by what the caller passes in, which lets
    // the canvas choose scaled or unscaled time. A duration of 5 fed with steps of 2 passes zero
    // on the third step, so the callback runs after 6 units, not exactly 5.
    void CustomUpdate(float delta);
    float RemainingTime() const { return remainingTime_; }

  private:
    std::function<void()> completeCallback_;
    float remainingTime_ = 0.0f;
};

// The result of BannerView::Compute, kept as plain values so that the placement can be worked out
// without a view.
struct BannerViewSettings {
    engine::Vector2 size;
    engine::Vector2 anchor;
    engine::Vector2 positionShift;
};

class BannerView final : public engine::Behaviour {
  public:
    /// Where a banner of these settings goes on a screen of that orientation (pixels of the screen).
    static BannerViewSettings Compute(const CustomBannerSettings& settings,
                                      engine::ScreenOrientation orientation);
    // Takes the placement's name besides the settings, because the banner displays it.
    void Show(const CustomBannerSettings& settings, const std::string& placementName);
    void Hide();

    engine::Ref<engine::Text> bannerDescription;
    engine::Ref<engine::RectTransform> viewRect;
    engine::Ref<engine::Text> viewText;
};

// The one place where simulated advertisements appear, for all three formats. The show methods
// take a callback for the show result; the later close is not reported through it but through
// OnEditorAdHide.
class AdvertisingEditorCanvas final : public engine::Behaviour {
  public:
    using ShowCallback =
        std::function<void(AdActionResultType, int32_t, const std::string&, const std::string&)>;
    static constexpr const char* ResourcePath = "AdvertisingEditorCanvas";

    /// The canvas, made from its resource on first use and kept.
    class Template {
      public:
        // Use this instead of making a canvas: callers share the kept instance, and its timers and
        // current module are shared with it.
        static AdvertisingEditorCanvas* Instance();
    };

    /// (module, result): a shown advertisement went.
    static lang::Event<AdModule, AdActionResultType>& OnEditorAdHide();

    // Takes no video settings, unlike the two full-screen methods: a banner has neither a
    // countdown nor a close button delay.
    void ShowBanner(const std::string& placementName, const CustomBannerSettings& bannerSettings,
                    ShowCallback showCallback);
    void ShowInterstitial(const std::string& placementName, const VideoSettings& videoSettings,
                          const InterstitialSettings& moduleSettings, ShowCallback showCallback);
    void ShowRewardedVideo(const std::string& placementName, const VideoSettings& videoSettings,
                           const RewardedVideoSettings& moduleSettings, ShowCallback showCallback);
    // Needs both the format and the result, as these are the two values OnEditorAdHide passes on
    // to its listeners.
    void HideAdView(AdModule module, AdActionResultType resultStatus);
    void ChangeCloseButtonActivity(bool active);

    AdModule CurrentModule() const { return currentModule_; }
    float RemainingTime() const { return timer_.RemainingTime(); }

    engine::Ref<engine::Button> closeButton;
    engine::Ref<BannerView> bannerView;
    engine::Ref<engine::GameObject> fullScreenAdView;
    engine::Ref<engine::Text> fullScreenAdText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> placementText;
    // Inside this class the plain name Template means the nested accessor above, so the engine's
    // type needs its prefix.
    std::shared_ptr<engine::Template> eventSystemTemplate;
    engine::Ref<engine::CanvasScaler> canvasScaler;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // Common path of interstitial and rewarded advertisements. closeAtOnce is their main
    // difference: a rewarded one can be closed from the start, an interstitial only once its
    // button delay is over.
    void ShowFullScreen(AdModule module, const std::string& name, const std::string& placementName,
                        const VideoSettings& videoSettings, const AdModuleSettings& moduleSettings,
                        bool closeAtOnce, ShowCallback showCallback);
    void OnClosePressed();
    void NextFrame(std::function<void()> call);

    EditorSimpleTimer timer_;
    // Separate from timer_ because both run during one interstitial: by default this one ends
    // after 5 seconds, the other after 15.
    EditorSimpleTimer interstitialCloseButtonTimer_;
    AdModule currentModule_ = AdModule::None;
    // Holds its own vectors of hot keys by format, not references into the settings.
    std::map<AdModule, std::vector<AdCloseStatusHotKey>> moduleHotKeys_;
    bool shouldTimersUseUnscaledDeltaTime_ = false;
    bool listening_ = false;
    // A token for deferred calls: one that holds a weak pointer to it can tell that the canvas is
    // gone before touching it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// ================================================================================== the network

class EditorAdvertisingServiceImplementor;

/// What the three simulated modules share: the delayed load answer and the close handling.
class EditorModuleCore {
  protected:
    // The two callbacks keep this class free of any format: respond delivers a load answer, hide
    // receives a close result. Since hide gets no format, events for other modules must be
    // filtered out by the module argument before it is called.
    EditorModuleCore(AdModule module, const AdModuleSettings& settings, std::function<void(int32_t)> respond,
                     std::function<void(AdActionResultType)> hide);
    void DelayedLoadAnswer(int32_t seconds);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // OnEditorAdHide is static and outlasts any module, so this subscription must not outlive the
    // module it calls.
    lang::Subscription hideSubscription_;
    // A reference, not a copy: the owner of the settings has to keep them alive as long as the
    // module.
    const AdModuleSettings& settings_;
    std::function<void(int32_t)> respond_;

  public:
    // Starts the load cycle; with the default settings the first answer comes one second later.
    // Call it after listeners are attached, or they may miss that answer.
    void Initialize() { DelayedLoadAnswer(settings_.FirstLoadDelay()); }
};

// Joins the banner contract with the shared core. The core has no virtual destructor, so a module
// must not be deleted through an EditorModuleCore pointer.
class AdvertisingEditorBannerModuleImplementor final : public BannerModuleImplementor,
                                                       public EditorModuleCore {
  public:
    AdvertisingEditorBannerModuleImplementor(framework::IAdvertisingService& service,
                                             AdvertisingEditorSettings& settings);
    bool IsBannerAvailable() const override { return isBannerAvailable_; }
    void SetIsBannerAvailable(bool value) override { isBannerAvailable_ = value; }
    void ShowBanner(const std::string& placementName) override;
    void HideBanner() override;
    // Mind the argument order: here the delay comes before the result, while Invoke_OnAdShow takes
    // the result first.
    void Invoke_OnAdRespond(int32_t delay, AdActionResultType result, const std::string& error,
                            const std::string& id) override;
    // Has the same parameter order as the canvas's ShowCallback, so the values of a show result
    // can be passed on unchanged.
    void Invoke_OnAdShow(AdActionResultType result, int32_t delay, const std::string& error,
                         const std::string& id) override;

  private:
    AdvertisingEditorSettings& advertisingEditorSettings_;
    // False until the setter is called, so no banner counts as available before a load has been
    // answered.
    bool isBannerAvailable_ = false;
};

class AdvertisingEditorInterstitialModuleImplementor final : public InterstitialModuleImplementor,
                                                             public EditorModuleCore {
  public:
    AdvertisingEditorInterstitialModuleImplementor(framework::IAdvertisingService& service,
                                                   AdvertisingEditorSettings& settings);
    bool IsInterstitialAvailable() const override { return isInterstitialAvailable_; }
    void SetIsInterstitialAvailable(bool value) override { isInterstitialAvailable_ = value; }
    void ShowInterstitial(const std::string& placementName) override;
    void Invoke_OnAdRespond(int32_t delay, AdActionResultType result, const std::string& error,
                            const std::string& id) override;
    void Invoke_OnAdShow(AdActionResultType result, int32_t delay, const std::string& error,
                         const std::string& id) override;

  private:
    AdvertisingEditorSettings& advertisingEditorSettings_;
    bool isInterstitialAvailable_ = false;
};

class AdvertisingEditorRewardedVideoModuleImplementor final : public RewardedVideoModuleImplementor,
                                                              public EditorModuleCore {
  public:
    AdvertisingEditorRewardedVideoModuleImplementor(framework::IAdvertisingService& service,
                                                    AdvertisingEditorSettings& settings);
    bool IsVideoAvailable() const override { return isVideoAvailable_; }
    void SetIsVideoAvailable(bool value) override { isVideoAvailable_ = value; }
    void ShowVideo(const std::string& placementName) override;
    void Invoke_OnAdRespond(int32_t delay, AdActionResultType result, const std::string& error,
                            const std::string& id) override;
    void Invoke_OnAdShow(AdActionResultType result, int32_t delay, const std::string& error,
                         const std::string& id) override;

  private:
    AdvertisingEditorSettings& advertisingEditorSettings_;
    bool isVideoAvailable_ = false;
};

// Owns the settings and the modules and presents them to the advertising manager as one network.
class EditorAdvertisingServiceImplementor final : public framework::IAdvertisingService {
  public:
    static constexpr const char* Name = "editor";

    /// One module per supported format; a format other than the three fails with
    /// lang::NotImplementedException.
    explicit EditorAdvertisingServiceImplementor(std::shared_ptr<AdvertisingEditorSettings> settings);

    /// A development build's only.
    bool IsSupportedByCurrentPlatform() const override;
    std::string ServiceName() const override { return Name; }
    // Returns a copy of the list, but its pointers refer to the same modules, so their state is
    // shared with the caller.
    std::vector<lang::ObjectPtr> SupportedAdsModules() const override { return modules_; }
    lang::Event<framework::IInitializable*, framework::InitializationStatus>& OnServiceInitialized()
        override {
        return onServiceInitialized_;
    }
    // Completion is announced through OnServiceInitialized, so callers have to wait for that
    // event.
    bool IsAsyncInitializationEnabled() const override { return true; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    /// Reports Success, then starts every module.
    void Initialize() override;

  private:
    lang::Event<framework::IInitializable*, framework::InitializationStatus> onServiceInitialized_;
    // Declared before modules_, so it is released after the service's own pointers to the modules
    // that refer to it.
    std::shared_ptr<AdvertisingEditorSettings> advertisingEditorSettings_;
    std::vector<lang::ObjectPtr> modules_;
    // Non-owning pointers to the core part of the objects in modules_, which keeps them alive.
    // They let Initialize start every format alike, without knowing its class; change both lists
    // together.
    std::vector<EditorModuleCore*> cores_;
};

// These overloads sit in the namespace of the types they describe, so argument-dependent lookup
// finds them through the builder's template argument. Plain helpers such as EditorSimpleTimer and
// EditorModuleCore have none.
void DescribeType(lang::TypeBuilder<AdCloseStatusHotKey>& t);
void DescribeType(lang::TypeBuilder<AdModuleSettings>& t);
void DescribeType(lang::TypeBuilder<BannerSizeType>& t);
void DescribeType(lang::TypeBuilder<EditorBannerPosition>& t);
void DescribeType(lang::TypeBuilder<DeviceDPI>& t);
void DescribeType(lang::TypeBuilder<CustomBannerSettings>& t);
void DescribeType(lang::TypeBuilder<InterstitialSettings>& t);
void DescribeType(lang::TypeBuilder<RewardedVideoSettings>& t);
void DescribeType(lang::TypeBuilder<VideoSettings>& t);
void DescribeType(lang::TypeBuilder<AdvertisingEditorSettings>& t);
void DescribeType(lang::TypeBuilder<BannerView>& t);
void DescribeType(lang::TypeBuilder<AdvertisingEditorCanvas>& t);
void DescribeType(lang::TypeBuilder<AdvertisingEditorBannerModuleImplementor>& t);
void DescribeType(lang::TypeBuilder<AdvertisingEditorInterstitialModuleImplementor>& t);
void DescribeType(lang::TypeBuilder<AdvertisingEditorRewardedVideoModuleImplementor>& t);
void DescribeType(lang::TypeBuilder<EditorAdvertisingServiceImplementor>& t);

}  // namespace services
