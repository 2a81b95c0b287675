/*
 * Plays the part of an advertising service in development builds, with mock banners and
 * full-screen ads on its own canvas. The service makes one implementor per supported module; a
 * show request goes from the implementor to the shared canvas, which displays the view and reports
 * success through a callback. Closing by button, hot key or HideBanner raises the static
 * OnEditorAdHide event, on which the matching EditorModuleCore reports the hide and, after the
 * reload delay, answers that an ad is loaded again. These answers go through the scheduler and are
 * dropped once their owner's token has expired.
 */
#include "services/editorads/EditorAdvertising.h"

#include <cmath>

#include "framework/scheduling/Scheduler.h"
#include "framework/util/BuildInfo.h"
#include "framework/util/CustomDebug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/StringFormat.h"

namespace services {

namespace {

// The ad id given with show and hide answers. Load answers pass an empty id instead.
constexpr const char* kAdIdentifier = "adIdentifier";

// Schedules a call that is tied to the life of its owner's token. The closure holds the token
// weakly, so it does not prolong that life itself, and it does nothing once the token has expired.
// Callers pass lambdas that capture a raw this, which would dangle without the check.
void CallLater(const std::shared_ptr<int>& target, std::function<void()> call, float seconds) {
    std::weak_ptr<int> alive = target;
    framework::Scheduler::Instance()->CallMethodWithDelay(
        target,
        [alive, call = std::move(call)] {
            if (!alive.expired()) call();
        },
        seconds, false);
}

}  // namespace

// ================================================================================== settings

CustomBannerSettings::CustomBannerSettings(BannerSizeType sizeType, EditorBannerPosition position,
                                           engine::Vector2 customBannerSize, bool useNotchArea,
                                           float notchAreaSize, bool useHomeButtonArea,
                                           float homeButtonAreaSize, DeviceDPI currentDeviceDPI,
                                           int32_t customDeviceDPI)
    : sizeType(sizeType),
      position(position),
      customBannerSize(customBannerSize),
      useNotchArea(useNotchArea),
      notchAreaSize(notchAreaSize),
      useHomeButtonArea(useHomeButtonArea),
      homeButtonAreaSize(homeButtonAreaSize),
      currentDeviceDPI(currentDeviceDPI),
      customDeviceDPI(customDeviceDPI) {}

// The enumerators' numeric values are the DPI figures themselves, so the cast is the whole lookup.
// None and Custom both use customDeviceDPI, and a zero there falls back to the IphoneX value:
// Custom with 480 gives 480, Custom with 0 gives IphoneX's figure.
int32_t CustomBannerSettings::CurrentDeviceDPI() const {
    if (currentDeviceDPI == DeviceDPI::None || currentDeviceDPI == DeviceDPI::Custom)
        return customDeviceDPI != 0 ? customDeviceDPI : static_cast<int32_t>(DeviceDPI::IphoneX);
    return static_cast<int32_t>(currentDeviceDPI);
}

std::vector<AdModule> AdvertisingEditorSettings::SupportedModules() {
    // The lookup is filled on the first call only; later calls reuse it but still read the current
    // settings and mask.
    if (modules_.empty()) {
        // The module settings among the fields, in declaration order.
        order_ = {"customBannerSettings", "interstitialModuleSettings", "rewardedVideoModuleSettings"};
        // The map points at this object's own fields, so the object must stay where it is after
        // the first call: a copy would carry pointers into the original.
        modules_ = {{"customBannerSettings", &customBannerSettings},
                    {"interstitialModuleSettings", &interstitialModuleSettings},
                    {"rewardedVideoModuleSettings", &rewardedVideoModuleSettings}};
    }
    std::vector<AdModule> supported;
    // Walking order_ and not the map fixes the order of the result, and with it the order in which
    // the service creates its modules.
    for (const std::string& name : order_) {
        // Each name in order_ needs its entry in modules_. For a missing one, operator[] would
        // insert a null pointer, which is dereferenced right here.
        const AdModule module = modules_[name]->ModuleType();
        // supportedModules is a bit mask, so one value can switch on several modules; a module
        // whose bit is clear is left out of the list.
        if ((supportedModules & module) != AdModule::None) supported.push_back(module);
    }
    return supported;
}

// ================================================================================== timer and banner

void EditorSimpleTimer::ResetTimer(float duration, std::function<void()> callback) {
    // Restarting replaces both the time and the callback, so the callback of an unfinished run is
    // dropped without being called. Passing nullptr gives a timer that is only read through
    // RemainingTime().
    remainingTime_ = duration;
    completeCallback_ = std::move(callback);
    // A zero duration completes inside this call, because CustomUpdate returns early for a timer
    // at zero and would not fire it. A negative duration is also ignored by CustomUpdate but does
    // not call back here.
    if (std::abs(duration) < 1e-6f && completeCallback_) completeCallback_();
}

void EditorSimpleTimer::CustomUpdate(float delta) {
    // A finished timer stays quiet, which is what makes the callback fire once per reset and not
    // on each later frame.
    if (remainingTime_ <= 0.0f) return;
    remainingTime_ -= delta;
    // It fires when it reaches zero or less.
    if (remainingTime_ <= 0.0f) {
        // Clamped before the callback, so that code reading RemainingTime() sees exactly zero and
        // not an overshoot such as -0.01.
        remainingTime_ = 0.0f;
        if (completeCallback_) completeCallback_();
    }
}

// Works out size, anchor and offset of a banner from the settings and the screen orientation
// alone, without touching the view. The size is the nominal one scaled by density; the offset is
// then built from the position, the home button area and the notch.
BannerViewSettings BannerView::Compute(const CustomBannerSettings& s, engine::ScreenOrientation orientation) {
    engine::Vector2 base;
    switch (s.sizeType) {
        case BannerSizeType::BannerType_320x50:
            base = {320.0f, 50.0f};
            break;
        case BannerSizeType::BannerType_300x250:
            base = {300.0f, 250.0f};
            break;
        case BannerSizeType::BannerType_728x90:
            base = {728.0f, 90.0f};
            break;
        case BannerSizeType::BannerType_160x600:
            base = {160.0f, 600.0f};
            break;
        case BannerSizeType::BannerType_Custom:
            base = s.customBannerSize;
            break;
    }
    // Density relative to 160 DPI, rounded to a whole factor. At 480 DPI the factor is 3, so a
    // 320x50 banner becomes 960x150. Halves go to the even number in the default rounding mode:
    // 400 DPI gives 2.5 and hence 2.
    const float multiplier = std::nearbyint(static_cast<float>(s.CurrentDeviceDPI()) / 160.0f);
    const engine::Vector2 size = base * multiplier;
    const float w = size.x, h = size.y, home = s.HomeButtonAreaSize();
    BannerViewSettings view{size, {0.0f, 0.0f}, {0.0f, 0.0f}};
    // The anchor is the screen edge or corner, and the shift is half the banner's size inwards.
    // With a centred pivot this puts the banner's edge flush with the screen's: a 960x150 banner
    // at TopLeft is shifted by (480, -75).
    switch (s.position) {
        case EditorBannerPosition::Top:
            view.anchor = {0.5f, 1.0f}, view.positionShift = {0.0f, -h / 2.0f};
            break;
        case EditorBannerPosition::Bottom:
            // Bottom positions are raised by the home button area as well: a height of 150 and an
            // area of 100 give 75 + 100 = 175.
            view.anchor = {0.5f, 0.0f}, view.positionShift = {0.0f, h / 2.0f + home};
            break;
        case EditorBannerPosition::TopLeft:
            view.anchor = {0.0f, 1.0f}, view.positionShift = {w / 2.0f, -h / 2.0f};
            break;
        case EditorBannerPosition::TopRight:
            view.anchor = {1.0f, 1.0f}, view.positionShift = {-w / 2.0f, -h / 2.0f};
            break;
        case EditorBannerPosition::BottomLeft:
            view.anchor = {0.0f, 0.0f}, view.positionShift = {w / 2.0f, h / 2.0f + home};
            break;
        case EditorBannerPosition::BottomRight:
            view.anchor = {1.0f, 0.0f}, view.positionShift = {-w / 2.0f, h / 2.0f + home};
            break;
    }
    const float n = s.NotchAreaSize();
    const auto p = s.position;
    const bool top = p == EditorBannerPosition::Top || p == EditorBannerPosition::TopLeft ||
                     p == EditorBannerPosition::TopRight;
    const bool bottom = p == EditorBannerPosition::Bottom || p == EditorBannerPosition::BottomLeft ||
                        p == EditorBannerPosition::BottomRight;
    // The notch shift applies only where the orientation and the banner's position match one of
    // the branches. In Portrait with a notch of 90, a top banner moves down by 90 while a bottom
    // one keeps a zero shift.
    engine::Vector2 notch;
    if (orientation == engine::ScreenOrientation::Portrait && top)
        notch = {0.0f, -n};
    else if (orientation == engine::ScreenOrientation::PortraitUpsideDown && bottom)
        notch = {0.0f, n};
    else if (orientation == engine::ScreenOrientation::LandscapeLeft &&
             (p == EditorBannerPosition::TopRight || p == EditorBannerPosition::BottomRight))
        notch = {-n, 0.0f};
    else if (orientation == engine::ScreenOrientation::LandscapeRight &&
             (p == EditorBannerPosition::TopLeft || p == EditorBannerPosition::BottomLeft))
        notch = {n, 0.0f};
    // Added to the position shift and not assigned, so the half-size offset and the home button
    // area are kept.
    view.positionShift = view.positionShift + notch;
    return view;
}

void BannerView::Show(const CustomBannerSettings& settings, const std::string& placementName) {
    // The orientation is read at the moment of showing; the layout stays as computed until the
    // next Show.
    const BannerViewSettings view = Compute(settings, engine::Screen::Orientation());
    if (engine::RectTransform* rect = viewRect.Get()) {
        // Both anchors get the same point, so the rectangle has a fixed size and does not stretch
        // with its parent. They are set before the size calls, which work from the anchors in
        // force.
        rect->SetAnchorMin(view.anchor);
        rect->SetAnchorMax(view.anchor);
        rect->SetAnchoredPosition(view.positionShift);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, view.size.x);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, view.size.y);
    }
    if (engine::Text* text = viewText.Get()) text->SetText(lang::Format("BANNER: {0}", placementName));
    // Activated last, so the banner appears with its layout and text already in place.
    GetGameObject()->SetActive(true);
}

void BannerView::Hide() {
    GetGameObject()->SetActive(false);
}

// ================================================================================== the canvas

lang::Event<AdModule, AdActionResultType>& AdvertisingEditorCanvas::OnEditorAdHide() {
    // One event for the whole program, built at first use. The canvas raises it and the module
    // cores subscribe to it, so cores can subscribe before a canvas exists and need no pointer to
    // one.
    static lang::Event<AdModule, AdActionResultType> event;
    return event;
}

// Finds the canvas or makes it on demand. The implementors call this for each request instead of
// keeping a pointer, and must handle null, which means that the resource is absent or has no
// AdvertisingEditorCanvas on its root object.
AdvertisingEditorCanvas* AdvertisingEditorCanvas::Template::Instance() {
    if (auto* living = engine::Object::FindObjectOfType<AdvertisingEditorCanvas>(true)) return living;
    auto resource = engine::Resources::Load<engine::Template>(ResourcePath);
    engine::GameObject* copy = resource ? engine::Object::Instantiate(resource.get()) : nullptr;
    AdvertisingEditorCanvas* canvas = copy ? copy->GetComponent<AdvertisingEditorCanvas>() : nullptr;
    if (!canvas) {
        framework::CustomDebug::LogError(std::string("No advertising canvas in the resource ") +
                                         ResourcePath);
        // The copy can exist without the component; it is destroyed so that repeated requests do
        // not pile up useless objects.
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    // Kept across scene loads, so that a running ad and its timers survive a scene change and the
    // search above finds the same canvas next time.
    engine::Object::DontDestroyOnLoad(copy);
    return canvas;
}

void AdvertisingEditorCanvas::Awake() {
    // Both views start hidden, whatever state they were saved in within the template; the show
    // methods switch them on.
    if (engine::GameObject* view = fullScreenAdView.Get()) view->SetActive(false);
    if (BannerView* banner = bannerView.Get()) banner->GetGameObject()->SetActive(false);
    // The close button needs an event system to receive clicks. One is made only if there is no
    // current one, so a scene that brings its own keeps it.
    engine::EventSystem* current = engine::EventSystem::Current();
    if (!current) {
        engine::GameObject* events = eventSystemTemplate
                                         ? engine::Object::Instantiate(eventSystemTemplate.get())
                                         : engine::GameObject::Create("EventSystem");
        if (events) {
            // As a child of the canvas, the event system shares the canvas's life, including its
            // survival of scene loads.
            events->GetTransform()->SetParent(GetTransform(), false);
            // The component is added when it is missing, which covers the bare object made without
            // a template as well as a template that lacks it.
            if (!events->GetComponent<engine::EventSystem>()) events->AddComponent<engine::EventSystem>();
        }
    }
    // The reference resolution is the screen's own size in pixels, the unit in which
    // BannerView::Compute gives its results.
    if (engine::CanvasScaler* scaler = canvasScaler.Get())
        scaler->SetReferenceResolution(
            {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
}

void AdvertisingEditorCanvas::OnEnable() {
    // Guards against a second registration, which would make one click close the ad twice. Update
    // calls this method directly too, so it can run outside a real enabling.
    if (listening_) return;
    if (engine::Button* button = closeButton.Get()) {
        button->OnClick().AddListener(lang::Delegate<void()>(this, &AdvertisingEditorCanvas::OnClosePressed));
        // Set only when a listener was really added. Without a button the flag stays false, and
        // OnDisable has nothing to undo.
        listening_ = true;
    }
}

void AdvertisingEditorCanvas::OnDisable() {
    if (!listening_) return;
    // The delegate is built from the same object and method as in OnEnable, since removal has to
    // match the one that was added.
    if (engine::Button* button = closeButton.Get())
        button->OnClick().RemoveListener(
            lang::Delegate<void()>(this, &AdvertisingEditorCanvas::OnClosePressed));
    listening_ = false;
}

void AdvertisingEditorCanvas::NextFrame(std::function<void()> call) {
    // Handing the call to the scheduler with no delay lets the show or hide method return before
    // any listener runs. The alive_ token drops the call if the canvas is gone by then.
    CallLater(alive_, std::move(call), 0.0f);
}

void AdvertisingEditorCanvas::ShowBanner(const std::string& placementName,
                                         const CustomBannerSettings& bannerSettings,
                                         ShowCallback showCallback) {
    // The hot keys in Update act on the module shown last, so the current module and its keys are
    // recorded together.
    currentModule_ = AdModule::Banner;
    moduleHotKeys_[AdModule::Banner] = bannerSettings.HotKeys();
    if (BannerView* banner = bannerView.Get()) banner->Show(bannerSettings, placementName);
    // Success is reported whether or not a banner view is present. The callback is captured by
    // value, because the caller's argument is gone when the scheduler runs it.
    NextFrame([showCallback] {
        if (showCallback) showCallback(AdActionResultType::Success, 0, "", kAdIdentifier);
    });
}

// Shared by interstitials and rewarded videos, which use the same view and differ in name,
// settings and when the close button appears. With closeAtOnce the button is there from the start;
// otherwise it waits for its own timer.
void AdvertisingEditorCanvas::ShowFullScreen(AdModule module, const std::string& name,
                                             const std::string& placementName,
                                             const VideoSettings& videoSettings,
                                             const AdModuleSettings& moduleSettings, bool closeAtOnce,
                                             ShowCallback showCallback) {
    currentModule_ = module;
    moduleHotKeys_[module] = moduleSettings.HotKeys();
    // Must come before the close button's timer is started: a zero delay makes ResetTimer call
    // back at once, and hiding the button after that would leave it hidden.
    ChangeCloseButtonActivity(closeAtOnce);
    shouldTimersUseUnscaledDeltaTime_ = videoSettings.ShouldUseUnscaledDeltaTime();
    // This timer needs no callback. Update displays its remaining time, and OnClosePressed reads
    // it to tell a finished ad from a skipped one.
    timer_.ResetTimer(videoSettings.FullScreenAdDuration(), nullptr);
    // Capturing this is sound here because the timer is a member of the canvas and cannot outlive
    // it. With a duration of 5 and a delay of 2, the button appears after 2 seconds and closing
    // counts as a skip until second 5.
    if (!closeAtOnce)
        interstitialCloseButtonTimer_.ResetTimer(videoSettings.InterstitialCloseButtonDelay(),
                                                 [this] { ChangeCloseButtonActivity(true); });
    if (engine::GameObject* view = fullScreenAdView.Get()) view->SetActive(true);
    if (engine::Text* text = fullScreenAdText.Get()) text->SetText(name);
    if (engine::Text* text = placementText.Get()) text->SetText(placementName);
    // The show answer comes at the start of the ad, not at its end; the end is reported separately
    // through OnEditorAdHide.
    NextFrame([showCallback] {
        if (showCallback) showCallback(AdActionResultType::Success, 0, "", kAdIdentifier);
    });
}

void AdvertisingEditorCanvas::ShowInterstitial(const std::string& placementName,
                                               const VideoSettings& videoSettings,
                                               const InterstitialSettings& moduleSettings,
                                               ShowCallback showCallback) {
    ShowFullScreen(AdModule::Interstitial, "Interstitial", placementName, videoSettings, moduleSettings,
                   false, std::move(showCallback));
}

void AdvertisingEditorCanvas::ShowRewardedVideo(const std::string& placementName,
                                                const VideoSettings& videoSettings,
                                                const RewardedVideoSettings& moduleSettings,
                                                ShowCallback showCallback) {
    // The close button is available at once, so a viewer can leave early; OnClosePressed then
    // reports Skip instead of Success.
    ShowFullScreen(AdModule::RewardedVideo, "RewardedVideo", placementName, videoSettings, moduleSettings,
                   true, std::move(showCallback));
}

// Takes the view off the screen and announces the result to the module cores. It leaves the timers
// alone, so the callers that end a full-screen ad reset timer_ themselves after this call.
void AdvertisingEditorCanvas::HideAdView(AdModule module, AdActionResultType resultStatus) {
    if (module == AdModule::RewardedVideo || module == AdModule::Interstitial) {
        if (engine::GameObject* view = fullScreenAdView.Get()) view->SetActive(false);
    } else if (module == AdModule::Banner) {
        if (BannerView* banner = bannerView.Get()) banner->Hide();
    } else {
        framework::CustomDebug::LogError("Try to hide advertising with unknown type!");
        // No event is raised for an unknown module, so no core reports a hide or schedules a
        // reload.
        return;
    }
    // Module and result are captured by value, so the event describes this hide even if another ad
    // has become current by the time it is raised.
    NextFrame([module, resultStatus] { OnEditorAdHide().Raise(module, resultStatus); });
}

void AdvertisingEditorCanvas::ChangeCloseButtonActivity(bool active) {
    if (engine::Button* button = closeButton.Get()) button->GetGameObject()->SetActive(active);
}

void AdvertisingEditorCanvas::OnClosePressed() {
    // The result is decided before the timer is reset below. In the other order the remaining time
    // would always read zero and each early close would count as Success.
    HideAdView(currentModule_,
               timer_.RemainingTime() <= 0.0f ? AdActionResultType::Success : AdActionResultType::Skip);
    timer_.ResetTimer(0.0f, nullptr);
}

void AdvertisingEditorCanvas::Update() {
    // Unscaled time keeps the ad's timers running when the game pauses by setting its time scale
    // to zero. The choice comes from the video settings of the last full-screen ad.
    const float delta =
        shouldTimersUseUnscaledDeltaTime_ ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    interstitialCloseButtonTimer_.CustomUpdate(delta);
    timer_.CustomUpdate(delta);
    // Rounded up, so the countdown shows 3 for 2.3 seconds left and reaches 0 only when the ad is
    // complete.
    if (engine::Text* text = timerText.Get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(timer_.RemainingTime()))));
    auto keys = moduleHotKeys_.find(currentModule_);
    // Nothing has been shown for this module yet, so it has no hot keys to check.
    if (keys == moduleHotKeys_.end()) return;
    for (const AdCloseStatusHotKey& key : keys->second) {
        if (!engine::Input::GetKeyDown(key.hotkey)) continue;
        // The close button's listener is off while the hot key closes the ad, so OnClosePressed
        // cannot add a second result with its own idea of success or skip.
        OnDisable();
        // The result is the one set for the key, regardless of the time left, so any outcome can
        // be tried at will.
        HideAdView(currentModule_, key.closeResultType);
        timer_.ResetTimer(0.0f, nullptr);
        OnEnable();
        // One close per frame: if two hot keys go down together, the first in the list wins and
        // the others are ignored.
        break;
    }
}

// ================================================================================== modules

EditorModuleCore::EditorModuleCore(AdModule module, const AdModuleSettings& settings,
                                   std::function<void(int32_t)> respond,
                                   std::function<void(AdActionResultType)> hide)
    : settings_(settings), respond_(std::move(respond)) {
    // This subscription closes the cycle of a module: an ad is hidden, the hide is reported, and a
    // new load is answered after the reload delay. The lambda uses this, so the subscription is
    // kept in a member of the same object.
    hideSubscription_ = AdvertisingEditorCanvas::OnEditorAdHide().Subscribe(
        [this, module, hide = std::move(hide)](AdModule hidden, AdActionResultType result) {
            // The event is shared by all modules, so each core has to pick out its own.
            if (hidden != module) return;
            // The hide is reported before the reload is scheduled, so listeners hear of the old
            // ad's end before the next ad's answer, even with a reload delay of zero.
            hide(result);
            DelayedLoadAnswer(settings_.ReloadDelay());
        });
}

// Stands in for the time a network would need to load an ad. The delay waited is also passed to
// respond_, which forwards it as the delay of the load answer. The alive_ token cancels the answer
// if the core is destroyed meanwhile.
void EditorModuleCore::DelayedLoadAnswer(int32_t seconds) {
    CallLater(
        alive_, [this, seconds] { respond_(seconds); }, static_cast<float>(seconds));
}

// The bases are built before the members, so the core takes its settings from the parameter and
// not from advertisingEditorSettings_, which is not bound yet. The lambdas only store this for
// later calls. The load answer goes through this class's own Invoke_OnAdRespond, which marks the
// banner as available.
AdvertisingEditorBannerModuleImplementor::AdvertisingEditorBannerModuleImplementor(
    framework::IAdvertisingService& service, AdvertisingEditorSettings& settings)
    : BannerModuleImplementor(service),
      EditorModuleCore(
          AdModule::Banner, settings.EditorBannerSettings(),
          [this](int32_t delay) { Invoke_OnAdRespond(delay, AdActionResultType::Success, "", ""); },
          [this](AdActionResultType result) {
              // Calls the base version by name: hiding leaves the availability flag alone, and the
              // load answer that follows sets it.
              BannerModuleImplementor::Invoke_OnAdHide(result, "", kAdIdentifier);
          }),
      advertisingEditorSettings_(settings) {}

void AdvertisingEditorBannerModuleImplementor::ShowBanner(const std::string& placementName) {
    // Without a canvas the request ends here with no show answer, and the availability flag keeps
    // its value.
    if (AdvertisingEditorCanvas* canvas = AdvertisingEditorCanvas::Template::Instance())
        canvas->ShowBanner(placementName, advertisingEditorSettings_.EditorBannerSettings(),
                           [this](AdActionResultType r, int32_t d, const std::string& e,
                                  const std::string& id) { Invoke_OnAdShow(r, d, e, id); });
}

void AdvertisingEditorBannerModuleImplementor::HideBanner() {
    // Uses the same route as closing a full-screen ad, so the hide answer and the reload come
    // through OnEditorAdHide. A hidden banner is always reported as Success, since there is
    // nothing to skip.
    if (AdvertisingEditorCanvas* canvas = AdvertisingEditorCanvas::Template::Instance())
        canvas->HideAdView(AdModule::Banner, AdActionResultType::Success);
}

void AdvertisingEditorBannerModuleImplementor::Invoke_OnAdRespond(int32_t delay, AdActionResultType result,
                                                                  const std::string& error,
                                                                  const std::string& id) {
    // Set before the base method is called, so that code reached from there already finds the
    // banner available. A failed answer leaves the flag as it was.
    if (result == AdActionResultType::Success) isBannerAvailable_ = true;
    BannerModuleImplementor::Invoke_OnAdRespond(delay, result, error, id);
}

void AdvertisingEditorBannerModuleImplementor::Invoke_OnAdShow(AdActionResultType result, int32_t delay,
                                                               const std::string& error,
                                                               const std::string& id) {
    // A shown banner is used up: it is unavailable from here until the load answer that follows
    // its hiding and the reload delay.
    if (result == AdActionResultType::Success) isBannerAvailable_ = false;
    BannerModuleImplementor::Invoke_OnAdShow(result, delay, error, id);
}

// Same arrangement as the banner's implementor, with the core listening for hidden interstitials
// and using the interstitial's own delays.
AdvertisingEditorInterstitialModuleImplementor::AdvertisingEditorInterstitialModuleImplementor(
    framework::IAdvertisingService& service, AdvertisingEditorSettings& settings)
    : InterstitialModuleImplementor(service),
      EditorModuleCore(
          AdModule::Interstitial, settings.EditorInterstitialModuleSettings(),
          [this](int32_t delay) { Invoke_OnAdRespond(delay, AdActionResultType::Success, "", ""); },
          [this](AdActionResultType result) {
              InterstitialModuleImplementor::Invoke_OnAdHide(result, "", kAdIdentifier);
          }),
      advertisingEditorSettings_(settings) {}

void AdvertisingEditorInterstitialModuleImplementor::ShowInterstitial(const std::string& placementName) {
    // Duration and close button delay come from the video settings shared with rewarded videos;
    // the hot keys come from the interstitial's module settings.
    if (AdvertisingEditorCanvas* canvas = AdvertisingEditorCanvas::Template::Instance())
        canvas->ShowInterstitial(placementName, advertisingEditorSettings_.EditorVideoSettings(),
                                 advertisingEditorSettings_.EditorInterstitialModuleSettings(),
                                 [this](AdActionResultType r, int32_t d, const std::string& e,
                                        const std::string& id) { Invoke_OnAdShow(r, d, e, id); });
}

void AdvertisingEditorInterstitialModuleImplementor::Invoke_OnAdRespond(int32_t delay,
                                                                        AdActionResultType result,
                                                                        const std::string& error,
                                                                        const std::string& id) {
    // Updated ahead of the base call, so that a listener which asks for an ad as soon as it is
    // loaded finds it available.
    if (result == AdActionResultType::Success) isInterstitialAvailable_ = true;
    InterstitialModuleImplementor::Invoke_OnAdRespond(delay, result, error, id);
}

void AdvertisingEditorInterstitialModuleImplementor::Invoke_OnAdShow(AdActionResultType result, int32_t delay,
                                                                     const std::string& error,
                                                                     const std::string& id) {
    // One load serves one showing; a show that did not succeed leaves the loaded interstitial
    // available.
    if (result == AdActionResultType::Success) isInterstitialAvailable_ = false;
    InterstitialModuleImplementor::Invoke_OnAdShow(result, delay, error, id);
}

// Same arrangement again for rewarded videos. The result passed to the hide answer tells whether
// the video ran to its end, as decided by the canvas or by the hot key used.
AdvertisingEditorRewardedVideoModuleImplementor::AdvertisingEditorRewardedVideoModuleImplementor(
    framework::IAdvertisingService& service, AdvertisingEditorSettings& settings)
    : RewardedVideoModuleImplementor(service),
      EditorModuleCore(
          AdModule::RewardedVideo, settings.EditorRewardedVideoModuleSettings(),
          [this](int32_t delay) { Invoke_OnAdRespond(delay, AdActionResultType::Success, "", ""); },
          [this](AdActionResultType result) {
              RewardedVideoModuleImplementor::Invoke_OnAdHide(result, "", kAdIdentifier);
          }),
      advertisingEditorSettings_(settings) {}

void AdvertisingEditorRewardedVideoModuleImplementor::ShowVideo(const std::string& placementName) {
    // The show answer reports only that the video has started; whether it was watched to the end
    // arrives with the later hide answer.
    if (AdvertisingEditorCanvas* canvas = AdvertisingEditorCanvas::Template::Instance())
        canvas->ShowRewardedVideo(placementName, advertisingEditorSettings_.EditorVideoSettings(),
                                  advertisingEditorSettings_.EditorRewardedVideoModuleSettings(),
                                  [this](AdActionResultType r, int32_t d, const std::string& e,
                                         const std::string& id) { Invoke_OnAdShow(r, d, e, id); });
}

void AdvertisingEditorRewardedVideoModuleImplementor::Invoke_OnAdRespond(int32_t delay,
                                                                         AdActionResultType result,
                                                                         const std::string& error,
                                                                         const std::string& id) {
    // Together with Invoke_OnAdShow this makes the flag follow the cycle: true after a load, false
    // once shown, true again after the reload.
    if (result == AdActionResultType::Success) isVideoAvailable_ = true;
    RewardedVideoModuleImplementor::Invoke_OnAdRespond(delay, result, error, id);
}

void AdvertisingEditorRewardedVideoModuleImplementor::Invoke_OnAdShow(AdActionResultType result,
                                                                      int32_t delay, const std::string& error,
                                                                      const std::string& id) {
    // Cleared before the base call, so code reached from the show answer cannot mistake the
    // running video for another one that is ready.
    if (result == AdActionResultType::Success) isVideoAvailable_ = false;
    RewardedVideoModuleImplementor::Invoke_OnAdShow(result, delay, error, id);
}

// ================================================================================== the service

EditorAdvertisingServiceImplementor::EditorAdvertisingServiceImplementor(
    std::shared_ptr<AdvertisingEditorSettings> settings)
    : advertisingEditorSettings_(std::move(settings)) {
    // Makes one implementor for each module switched on in the settings. The implementors refer to
    // this service and to the settings object, which the service keeps alive by sharing its
    // ownership.
    for (AdModule module : advertisingEditorSettings_->SupportedModules()) {
        if (module == AdModule::RewardedVideo) {
            auto m = std::make_shared<AdvertisingEditorRewardedVideoModuleImplementor>(
                *this, *advertisingEditorSettings_);
            // The raw pointer is taken before the move on the next line, which empties m. cores_
            // owns nothing: its entries point into the objects owned by modules_ and are valid
            // only as long as those are.
            cores_.push_back(m.get());
            modules_.emplace_back(std::move(m));
        } else if (module == AdModule::Banner) {
            auto m = std::make_shared<AdvertisingEditorBannerModuleImplementor>(*this,
                                                                                *advertisingEditorSettings_);
            cores_.push_back(m.get());
            modules_.emplace_back(std::move(m));
        } else if (module == AdModule::Interstitial) {
            auto m = std::make_shared<AdvertisingEditorInterstitialModuleImplementor>(
                *this, *advertisingEditorSettings_);
            cores_.push_back(m.get());
            modules_.emplace_back(std::move(m));
        } else {
            // A settings entry whose module has no implementor stops the construction, instead of
            // leaving a service that silently lacks it.
            throw lang::NotImplementedException(
                lang::Format("Module {0} not implemented in MoPub", static_cast<int32_t>(module)));
        }
    }
}

bool EditorAdvertisingServiceImplementor::IsSupportedByCurrentPlatform() const {
    // Limits the mock ads to development builds, so a release build does not choose this service
    // on the strength of this answer.
    return framework::BuildInfo::IsDevelopmentBuild;
}

void EditorAdvertisingServiceImplementor::Initialize() {
    // The service announces itself before the cores are initialized, so listeners know that it is
    // ready before the modules begin their work.
    onServiceInitialized_.Raise(this, framework::InitializationStatus::Success);
    for (EditorModuleCore* core : cores_) core->Initialize();
}

// ================================================================================== types

void DescribeType(lang::TypeBuilder<AdCloseStatusHotKey>& t) {
    // The strings in these descriptions are the registered names and do not follow the C++ ones.
    // Renaming a member leaves its registered name as it is, and changing a string changes the
    // name under which the field is known.
    t.Named("Modules.AdvertisingEditor.AdCloseStatusHotKey")
        .Field("hotkey", &AdCloseStatusHotKey::hotkey)
        .Field("closeResultType", &AdCloseStatusHotKey::closeResultType);
}
void DescribeType(lang::TypeBuilder<AdModuleSettings>& t) {
    t.Named("Modules.AdvertisingEditor.AdModuleSettings")
        .Field("firstLoadDelay", &AdModuleSettings::firstLoadDelay)
        .Field("reloadDelay", &AdModuleSettings::reloadDelay)
        .Field("hotKeys", &AdModuleSettings::hotKeys);
}
void DescribeType(lang::TypeBuilder<BannerSizeType>& t) {
    t.Named("Modules.AdvertisingEditor.BannerSizeType")
        .Value("BannerType_320x50", BannerSizeType::BannerType_320x50)
        .Value("BannerType_300x250", BannerSizeType::BannerType_300x250)
        .Value("BannerType_728x90", BannerSizeType::BannerType_728x90)
        .Value("BannerType_160x600", BannerSizeType::BannerType_160x600)
        .Value("BannerType_Custom", BannerSizeType::BannerType_Custom);
}
void DescribeType(lang::TypeBuilder<EditorBannerPosition>& t) {
    // The registered name is BannerPosition, without the Editor prefix that the C++ type carries.
    t.Named("Modules.AdvertisingEditor.BannerPosition")
        .Value("Top", EditorBannerPosition::Top)
        .Value("Bottom", EditorBannerPosition::Bottom)
        .Value("TopLeft", EditorBannerPosition::TopLeft)
        .Value("TopRight", EditorBannerPosition::TopRight)
        .Value("BottomLeft", EditorBannerPosition::BottomLeft)
        .Value("BottomRight", EditorBannerPosition::BottomRight);
}
void DescribeType(lang::TypeBuilder<DeviceDPI>& t) {
    t.Named("Modules.AdvertisingEditor.DeviceDPI")
        .Value("None", DeviceDPI::None)
        .Value("Iphone5", DeviceDPI::Iphone5)
        .Value("Iphone7Plus", DeviceDPI::Iphone7Plus)
        .Value("IphoneX", DeviceDPI::IphoneX)
        .Value("IphoneXr", DeviceDPI::IphoneXr)
        .Value("IphoneXsMax", DeviceDPI::IphoneXsMax)
        .Value("SamsungS8", DeviceDPI::SamsungS8)
        .Value("XiaomiRN5", DeviceDPI::XiaomiRN5)
        .Value("Custom", DeviceDPI::Custom);
}
void DescribeType(lang::TypeBuilder<CustomBannerSettings>& t) {
    // The base type contributes the load delays and the hot keys, so only the banner's own layout
    // fields are listed here.
    t.Named("Modules.AdvertisingEditor.CustomBannerSettings")
        .Base<AdModuleSettings>()
        .Field("sizeType", &CustomBannerSettings::sizeType)
        .Field("position", &CustomBannerSettings::position)
        .Field("customBannerSize", &CustomBannerSettings::customBannerSize)
        .Field("useNotchArea", &CustomBannerSettings::useNotchArea)
        .Field("notchAreaSize", &CustomBannerSettings::notchAreaSize)
        .Field("useHomeButtonArea", &CustomBannerSettings::useHomeButtonArea)
        .Field("homeButtonAreaSize", &CustomBannerSettings::homeButtonAreaSize)
        .Field("currentDeviceDPI", &CustomBannerSettings::currentDeviceDPI)
        .Field("customDeviceDPI", &CustomBannerSettings::customDeviceDPI);
}
void DescribeType(lang::TypeBuilder<InterstitialSettings>& t) {
    // No fields of its own: the separate type lets ShowInterstitial and the settings lookup tell
    // it from the other modules' settings.
    t.Named("Modules.AdvertisingEditor.InterstitialSettings").Base<AdModuleSettings>();
}
void DescribeType(lang::TypeBuilder<RewardedVideoSettings>& t) {
    t.Named("Modules.AdvertisingEditor.RewardedVideoSettings").Base<AdModuleSettings>();
}
void DescribeType(lang::TypeBuilder<VideoSettings>& t) {
    t.Named("Modules.AdvertisingEditor.VideoSettings")
        .Field("fullScreenAdDuration", &VideoSettings::fullScreenAdDuration)
        .Field("interstitialCloseButtonDelay", &VideoSettings::interstitialCloseButtonDelay)
        .Field("shouldUseUnscaledDeltaTime", &VideoSettings::shouldUseUnscaledDeltaTime);
}
void DescribeType(lang::TypeBuilder<AdvertisingEditorSettings>& t) {
    // The lookup in order_ and modules_ is left out, as SupportedModules rebuilds it from the
    // fields described here.
    t.Named("Modules.AdvertisingEditor.AdvertisingEditorSettings")
        .Field("supportedModules", &AdvertisingEditorSettings::supportedModules)
        .Field("customBannerSettings", &AdvertisingEditorSettings::customBannerSettings)
        .Field("videoSettings", &AdvertisingEditorSettings::videoSettings)
        .Field("interstitialModuleSettings", &AdvertisingEditorSettings::interstitialModuleSettings)
        .Field("rewardedVideoModuleSettings", &AdvertisingEditorSettings::rewardedVideoModuleSettings);
}
void DescribeType(lang::TypeBuilder<BannerView>& t) {
    t.Named("Modules.AdvertisingEditor.BannerView")
        .Base<engine::Behaviour>()
        .Field("bannerDescription", &BannerView::bannerDescription)
        .Field("viewRect", &BannerView::viewRect)
        .Field("viewText", &BannerView::viewText);
}
void DescribeType(lang::TypeBuilder<AdvertisingEditorCanvas>& t) {
    // These are the references set up in the canvas template. The code checks each one before use,
    // so a template that lacks a part still works without it. The timers, the hot keys and the
    // current module are run-time state and are not described.
    t.Named("Modules.AdvertisingEditor.AdvertisingEditorCanvas")
        .Base<engine::Behaviour>()
        .Field("closeButton", &AdvertisingEditorCanvas::closeButton)
        .Field("bannerView", &AdvertisingEditorCanvas::bannerView)
        .Field("fullScreenAdView", &AdvertisingEditorCanvas::fullScreenAdView)
        .Field("fullScreenAdText", &AdvertisingEditorCanvas::fullScreenAdText)
        .Field("timerText", &AdvertisingEditorCanvas::timerText)
        .Field("placementText", &AdvertisingEditorCanvas::placementText)
        .Field("eventSystemTemplate", &AdvertisingEditorCanvas::eventSystemTemplate)
        .Field("canvasScaler", &AdvertisingEditorCanvas::canvasScaler);
}
void DescribeType(lang::TypeBuilder<AdvertisingEditorBannerModuleImplementor>& t) {
    t.Named("Modules.AdvertisingEditor.AdvertisingEditorBannerModuleImplementor")
        .Base<BannerModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<AdvertisingEditorInterstitialModuleImplementor>& t) {
    t.Named("Modules.AdvertisingEditor.AdvertisingEditorInterstitialModuleImplementor")
        .Base<InterstitialModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<AdvertisingEditorRewardedVideoModuleImplementor>& t) {
    t.Named("Modules.AdvertisingEditor.AdvertisingEditorRewardedVideoModuleImplementor")
        .Base<RewardedVideoModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<EditorAdvertisingServiceImplementor>& t) {
    // Registered with the interface and without fields, since its settings arrive through the
    // constructor.
    t.Named("Modules.AdvertisingEditor.EditorAdvertisingServiceImplementor")
        .Interface<framework::IAdvertisingService>();
}

}  // namespace services
