/*
 * Keeps one process-wide ScreenSettings that the getters read and Configure replaces as a whole.
 */
#include "platform/engine/device/Screen.h"

#include "platform/lang/Exceptions.h"

namespace engine {
namespace {

ScreenSettings& State() {
    static ScreenSettings settings;
    return settings;
}

}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}

Rect Screen::SafeArea() {
    const ScreenSettings& s = State();
    // Without an explicit area, the default 1080 by 1920 screen gives Rect(0, 0, 1080, 1920),
    // worked out on each call so it follows a new size.
    return s.safeArea ? *s.safeArea
                      : Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

ScreenOrientation Screen::Orientation() {
    return State().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    // Width and height are not swapped here.
    State().orientation = orientation;
}

void Screen::Configure(const ScreenSettings& settings) {
    // Both checks come before the assignment, so a rejected call leaves the former settings
    // intact.
    if (settings.width < 1 || settings.height < 1)
        throw lang::ArgumentOutOfRangeException("settings",
                                                "Screen: width and height must be at least 1 pixel.");
    // Written as a negation so that NaN is rejected too.
    if (!(settings.dpi > 0.0f))
        throw lang::ArgumentOutOfRangeException("settings", "Screen: dpi must be above 0.");
    State() = settings;
}

const ScreenSettings& Screen::Settings() {
    return State();
}

}  // namespace engine
