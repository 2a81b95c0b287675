/*
 * Adds the game's rules, events and information dialog on top of the framework's advertising
 * manager. Requests go to the base class through TryShowAdByModule, and the result comes back to a
 * lambda that turns it into the screen's simpler callback. Show and hide reports pass through the
 * two Controller overrides, which let the base class finish first and then raise the static
 * events. The events and the installed dialog are shared by the whole process, not held per
 * manager.
 */
#include "game/shell/advertising/CustomAdvertisingManager.h"

#include <climits>
#include <mutex>

#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/CustomDebug.h"
#include "services/advertising/AdAvailabilityParameterType.h"

namespace game {

using framework::AdActionResultType;
using framework::AdModule;

namespace {

// Guards the stored dialog function, both when it is replaced and when it is copied for a call.
std::mutex g_dialogMutex;
CustomAdvertisingManager::InfoDialog& Dialog() {
    static CustomAdvertisingManager::InfoDialog dialog;
    return dialog;
}

void OpenInfoDialog(CustomAdvertisingManager::InfoType type) {
    CustomAdvertisingManager::InfoDialog dialog;
    {
        // The function is copied under the lock and called after it is released. Calling it with
        // the lock held would deadlock if the dialog called SetInfoDialog, because std::mutex is
        // not recursive.
        std::lock_guard lock(g_dialogMutex);
        dialog = Dialog();
    }
    if (dialog) {
        dialog(type);
        return;
    }
    framework::CustomDebug::LogWarning(
        type == CustomAdvertisingManager::InfoType::NoAds
            ? "No rewarded video available (no information dialog to tell the player)"
            : "No network for the rewarded video (no information dialog to tell the player)");
}

}  // namespace

// The attribute lets the start-up queue find this class, with the order taken from the base class
// and the interface it is bound under.
void DescribeType(lang::TypeBuilder<CustomAdvertisingManager>& t) {
    t.Named("Game.CustomAdvertisingManager")
        .Base<services::AdvertisingManager>()
        .Attribute(framework::InitQueueServiceAttribute::Key,
                   framework::InitQueueServiceAttribute(services::AdvertisingManager::InitializationOrder,
                                                        lang::TypeOf<framework::IAdvertisingManager>()));
}

// The event is a function-local static, so screens can subscribe before a manager exists and stay
// subscribed if it is replaced.
lang::Event<AdModule>& CustomAdvertisingManager::OnFullScreenAdStarted() {
    static lang::Event<AdModule> event;
    return event;
}

lang::Event<AdModule>& CustomAdvertisingManager::OnFullScreenAdFinished() {
    static lang::Event<AdModule> event;
    return event;
}

lang::Event<bool>& CustomAdvertisingManager::OnBannerVisibilityChanged() {
    static lang::Event<bool> event;
    return event;
}

// Replaces the earlier dialog; an empty function brings back the logged warning.
void CustomAdvertisingManager::SetInfoDialog(InfoDialog dialog) {
    std::lock_guard lock(g_dialogMutex);
    Dialog() = std::move(dialog);
}

bool CustomAdvertisingManager::WasStoryShowed() {
    return framework::CustomPlayerPrefs::GetBool(WasStoryShowedKey, false);
}

// ================================================================================== rules

void CustomAdvertisingManager::FillPreDefinedAvailabilityParameters() {
    // The base class adds its own parameters first, and the game's two rules then join the same
    // library.
    AdvertisingManager::FillPreDefinedAvailabilityParameters();
    availabilityParametersLib_.Add(framework::AdAvailabilityParameter(
        AdModule::Interstitial, std::string(services::AdAvailabilityParameterType::NoBlockingScreenShowing),
        [](const std::string&) { return WasStoryShowed(); }, INT_MAX));
    // The story check comes first, so IsBannerAvailable is not asked until the story was seen. The
    // lambda captures this, so the rule must not outlive the manager.
    availabilityParametersLib_.Add(framework::AdAvailabilityParameter(
        AdModule::Banner, std::string(services::AdAvailabilityParameterType::Default),
        [this](const std::string& placement) { return WasStoryShowed() && IsBannerAvailable(placement); },
        INT_MAX));
}

bool CustomAdvertisingManager::IsAdModuleByPlacementAvailable(AdModule adModule,
                                                              const std::string& placementName) {
    // This answer is given before the base class is asked, so no placement setting can open these
    // two modules.
    if (adModule == AdModule::Banner || adModule == AdModule::Interstitial) return false;
    return AdvertisingManager::IsAdModuleByPlacementAvailable(adModule, placementName);
}

// ================================================================================== the screens' operations

void CustomAdvertisingManager::ShowVideo(std::function<void(bool watched)> callback,
                                         const std::string& placement) {
    // For example, NotAvailable opens the NoAds dialog and then calls back with false, while
    // Success opens nothing and calls back with true. Any other result, apart from NoInternet,
    // gives false without a dialog.
    TryShowAdByModule(AdModule::RewardedVideo, placement,
                      [callback = std::move(callback)](AdActionResultType result) {
                          if (result == AdActionResultType::NotAvailable)
                              OpenInfoDialog(InfoType::NoAds);
                          else if (result == AdActionResultType::NoInternet)
                              OpenInfoDialog(InfoType::NoInternet);
                          if (callback) callback(result == AdActionResultType::Success);
                      });
}

void CustomAdvertisingManager::ShowInterstitial(const std::string& placement,
                                                std::function<void()> callback) {
    // The result is discarded, so the caller cannot tell a shown interstitial from a refused one
    // and simply continues.
    TryShowAdByModule(AdModule::Interstitial, placement,
                      [callback = std::move(callback)](AdActionResultType) {
                          if (callback) callback();
                      });
}

void CustomAdvertisingManager::ShowBanner() {
    // The reason must be the same one HideBanner locks with, since the lock is identified by it.
    UnlockAd(AdModule::Banner, LockReason);
}

void CustomAdvertisingManager::HideBanner() {
    LockAd(AdModule::Banner, LockReason);
}

// ================================================================================== reports

void CustomAdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result, int32_t delay,
                                                   const std::string& errorDescription,
                                                   const std::string& adIdentifier,
                                                   const std::string& advertisingPlacement) {
    // The base class handles the report before listeners run, so they see the manager after its
    // own update.
    AdvertisingManager::Controller_OnAdShow(module, result, delay, errorDescription, adIdentifier,
                                            advertisingPlacement);
    // A failed show raises no event: a screen that pauses on the started event is not paused by an
    // advertisement that never appeared.
    if (result != AdActionResultType::Success) return;
    if (module == AdModule::Interstitial || module == AdModule::RewardedVideo)
        OnFullScreenAdStarted().Raise(module);
    else if (module == AdModule::Banner)
        OnBannerVisibilityChanged().Raise(true);
}

void CustomAdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result,
                                                   const std::string& errorDescription,
                                                   const std::string& adIdentifier) {
    AdvertisingManager::Controller_OnAdHide(module, result, errorDescription, adIdentifier);
    // Unlike the show report, the result is not checked, so a screen waiting for the end is
    // released even after a failure.
    if (module == AdModule::Interstitial || module == AdModule::RewardedVideo)
        OnFullScreenAdFinished().Raise(module);
    else if (module == AdModule::Banner)
        OnBannerVisibilityChanged().Raise(false);
}

}  // namespace game
