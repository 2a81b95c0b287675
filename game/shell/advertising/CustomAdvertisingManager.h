#pragma once
// The game's advertising manager: the framework's manager with the game's two rules (no interstitial and no
// banner before the intro story was seen), the three static events the screens listen to, and the
// rewarded-video, interstitial and banner operations in the shape the screens need (AdvertisingHelper).
//
// The banner and the interstitial are closed for the player: every availability question for them answers
// false, so no banner shows and every interstitial request ends at once as the manager answers an
// unavailable placement (NotAvailable while the interstitial delay runs, NoInternet offline, NotAvailable
// otherwise). Rewarded videos follow their placements' rules.
//
// A start-up queue service: "Game.CustomAdvertisingManager", order 4, bound under IAdvertisingManager.
// Main thread (the networks' reports reach it there, see AdvertisingController.h).

#include <functional>
#include <string>

#include "platform/lang/Event.h"
#include "services/advertising/AdvertisingManager.h"

namespace game {

class CustomAdvertisingManager final : public services::AdvertisingManager {
  public:
    /// The game's lock reason of the banner (the class's name).
    static constexpr const char* LockReason = "CustomAdvertisingManager";
    /// The preference under which the intro story is marked as seen.
    static constexpr const char* WasStoryShowedKey = "was_story_showed";

    /// The information dialog a rewarded video opens when it cannot be shown.
    enum class InfoType { NoInternet = 0, NoAds = 1 };
    using InfoDialog = std::function<void(InfoType type)>;

    /// An interstitial or rewarded video has started on screen.
    static lang::Event<framework::AdModule>& OnFullScreenAdStarted();
    /// An interstitial or rewarded video has been closed, whatever its result.
    static lang::Event<framework::AdModule>& OnFullScreenAdFinished();
    /// The banner appeared (true) or went (false).
    static lang::Event<bool>& OnBannerVisibilityChanged();

    /// How the information dialog is shown; the dialog's screen installs it. Without one the dialog is only
    /// logged.
    static void SetInfoDialog(InfoDialog dialog);

    /// A rewarded video at `placement`; `callback` gets true only when it was watched to its reward. No
    /// video (NotAvailable) or no network first opens the information dialog, which the callback does not
    /// wait for.
    void ShowVideo(std::function<void(bool watched)> callback, const std::string& placement);
    /// An interstitial at `placement`; `callback` runs once the request was answered, whatever the answer.
    void ShowInterstitial(const std::string& placement, std::function<void()> callback);
    /// Removes one of the game's banner locks; without one nothing changes.
    void ShowBanner();
    /// Adds one of the game's banner locks.
    void HideBanner();

    /// False for every banner and interstitial placement; rewarded videos as the framework answers.
    bool IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) override;

    /// Whether the intro story was seen.
    static bool WasStoryShowed();

  protected:
    void FillPreDefinedAvailabilityParameters() override;
    void Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string& errorDescription,
                             const std::string& adIdentifier) override;
    void Controller_OnAdShow(AdModule module, AdActionResultType result, int32_t delay,
                             const std::string& errorDescription, const std::string& adIdentifier,
                             const std::string& advertisingPlacement) override;
};

void DescribeType(lang::TypeBuilder<CustomAdvertisingManager>& t);

}  // namespace game
