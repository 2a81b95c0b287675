#pragma once
// Draws the mediation SDK's test advertisements in the window, on an overlay canvas above the game (the
// last sorting layer, just below the device's pop-ups and toasts):
//   - a full-screen advertisement covers the screen and takes every press: a card naming the format, the
//     placement and the network, a countdown ("Reward in 12 s", "Close in 3 s"), a close button (for an
//     interstitial once its countdown is over, for a rewarded one at any time), and an "Install" button
//     whose press is the advertisement's click;
//   - a shown, loaded banner is a strip of the banner's size (320 x 50, 728 x 90 on a tablet, in
//     density-independent units) at its position, in its background colour;
//   - the mediation debugger is a panel listing the SDK's state, with a close button.
// It reads MaxSdk's state every frame, so whatever shows or closes an advertisement (the adapter, a test)
// is seen in the next frame. The close button calls MaxSdk::CloseShownAd, so a scripted press on it is what
// a player's press is.

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace sdk {

class MaxAdOverlay final : public engine::Behaviour {
  public:
    /// The canvas's order within the last sorting layer.
    static constexpr int SortingOrder = 32766;
    /// The screen's width in canvas units.
    static constexpr float ReferenceWidth = 360.0f;

    /// The persistent object "MaxAdOverlay" with the overlay, and an event system when the scene has none.
    /// Main thread, with an engine running; while one lives, returns that one.
    static MaxAdOverlay* Create();

    /// The full-screen view, its close button, its countdown text; null while none is shown.
    engine::GameObject* FullScreenView() const { return fullScreen_.Get(); }
    engine::GameObject* CloseButton() const { return closeButton_.Get(); }
    engine::GameObject* InstallButton() const { return installButton_.Get(); }
    std::string CountdownText() const;
    /// The banner strips on screen.
    std::vector<engine::GameObject*> BannerViews() const;
    engine::GameObject* DebuggerView() const { return debugger_.Get(); }

  protected:
    void Update() override;

  private:
    void EnsureEventSystem();
    float CanvasHeight() const;
    void SyncFullScreen();
    void SyncBanners();
    void SyncDebugger();
    void BuildFullScreen();

    std::shared_ptr<engine::Sprite> rounded_;
    engine::Ref<engine::GameObject> fullScreen_;
    engine::Ref<engine::GameObject> closeButton_;
    engine::Ref<engine::GameObject> installButton_;
    engine::Ref<engine::Text> countdown_;
    std::string shownUnit_;  ///< the full-screen advertisement the view was built for
    std::vector<engine::Ref<engine::GameObject>> banners_;
    std::string bannersKey_;  ///< what the strips show now
    engine::Ref<engine::GameObject> debugger_;
};

}  // namespace sdk
