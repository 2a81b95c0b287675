/*
 * Turns a change of screen orientation into a new design size and a rotation report.
 * CheckOrientation compares the engine's code with the last one seen, and the two rotate methods
 * put the base sides in order before they report, so that listeners rebuilding on the report can
 * read the new size.
 */
#include "legacy_ui/gui/GUIOrientationManager.h"

#include <algorithm>

#include "platform/engine/device/Screen.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

std::shared_ptr<SizeHelperSettings> GUIOrientationManager::CachedSizeHelperSettings() {
    // A null instance is not remembered; the next call asks again.
    if (!cachedSizeHelperSettings_) cachedSizeHelperSettings_ = SizeHelperSettings::Instance();
    return cachedSizeHelperSettings_;
}

void GUIOrientationManager::CheckOrientation() {
    const engine::ScreenOrientation orientation = engine::Screen::Orientation();
    const auto code = static_cast<int32_t>(orientation);
    if (code == lastScreenOrientation) return;
    // The code is stored even when no case below handles it, so going from portrait to such a code
    // and back reports portrait again.
    lastScreenOrientation = code;
    switch (orientation) {
        case engine::ScreenOrientation::Portrait:
        case engine::ScreenOrientation::PortraitUpsideDown:
            RotateToPortrait();
            break;
        case engine::ScreenOrientation::LandscapeLeft:
        case engine::ScreenOrientation::LandscapeRight:
            RotateToLandscape();
            break;
        default:
            break;
    }
}

void GUIOrientationManager::RotateToLandscape() {
    if (std::shared_ptr<SizeHelperSettings> settings = CachedSizeHelperSettings()) {
        // Both sides are read before either is written, since the first write overwrites an input.
        // Ordering them instead of swapping makes repeats harmless: 768 by 1024 becomes 1024 by
        // 768 and stays so.
        const int shorter = std::min(settings->baseWidth, settings->baseHeight);
        const int longer = std::max(settings->baseWidth, settings->baseHeight);
        settings->baseHeight = shorter;
        settings->baseWidth = longer;
    }
    LayoutOrientation::ReportRotation(GUILayouterRotationType::Landscape);
}

void GUIOrientationManager::RotateToPortrait() {
    if (std::shared_ptr<SizeHelperSettings> settings = CachedSizeHelperSettings()) {
        const int shorter = std::min(settings->baseWidth, settings->baseHeight);
        const int longer = std::max(settings->baseWidth, settings->baseHeight);
        settings->baseWidth = shorter;
        settings->baseHeight = longer;
    }
    LayoutOrientation::ReportRotation(GUILayouterRotationType::Portrait);
}

void GUIOrientationManager::OnCreate() {
    SingletonComponent::OnCreate();
    // Checking here applies the orientation without waiting for the first Update.
    CheckOrientation();
}

void DescribeType(lang::TypeBuilder<GUIOrientationManager>& t) {
    t.Named("LegacyUI.GUIOrientationManager")
        .Base<engine::Behaviour>()
        .Field("lastDeviceOrientation", &GUIOrientationManager::lastDeviceOrientation)
        .Field("lastScreenOrientation", &GUIOrientationManager::lastScreenOrientation);
}

}  // namespace legacy_ui
