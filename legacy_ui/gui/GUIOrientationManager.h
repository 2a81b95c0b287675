#pragma once
// Watches the screen orientation of the engine (when it wakes and every frame). On a change to portrait or
// landscape it swaps the base design size of SizeHelperSettings to match (the shorter side across) and
// reports the rotation to LayoutOrientation, whose event tells the root layouters to rebuild. Factors the
// size helper has already cached are not refreshed. One per scene. Main thread only.

#include <cstdint>
#include <memory>

#include "framework/services/SingletonComponent.h"
#include "legacy_ui/layout/LayoutOrientation.h"
#include "legacy_ui/layout/SizeHelperSettings.h"

namespace legacy_ui {

class GUIOrientationManager : public framework::SingletonComponent<GUIOrientationManager> {
  public:
    /// The host's orientation codes last seen; 0 until the first check.
    int32_t lastDeviceOrientation = 0;
    int32_t lastScreenOrientation = 0;

    /// The rotation last reported, else the one the screen's shape suggests.
    static GUILayouterRotationType CurrentRotationType() { return LayoutOrientation::CurrentRotationType(); }
    /// Raised with each rotation (through LayoutOrientation).
    static lang::Event<GUILayouterRotationType>& OnDeviceOrientationChanged() {
        return LayoutOrientation::OnDeviceOrientationChanged();
    }
    /// The settings asset swapped on rotation (its defaults when there is no asset).
    std::shared_ptr<SizeHelperSettings> CachedSizeHelperSettings();
    /// Acts when the engine's orientation differs from the last seen: portrait codes rotate to portrait,
    /// landscape codes to landscape, others change nothing else.
    void CheckOrientation();
    void RotateToLandscape();
    void RotateToPortrait();

  protected:
    void OnCreate() override;
    void Update() override { CheckOrientation(); }

  private:
    std::shared_ptr<SizeHelperSettings> cachedSizeHelperSettings_;
};

/// "LegacyUI.GUIOrientationManager".
void DescribeType(lang::TypeBuilder<GUIOrientationManager>& t);

}  // namespace legacy_ui
