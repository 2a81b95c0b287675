#pragma once
// Shared by the size-rule tests: a headless engine over a fresh resources root, with the toolkit's cached
// state (density flag, factors, settings asset) and the tweens' display seam reset around each case.

#include <gtest/gtest.h>

#include <string>

#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "platform/engine/device/Screen.h"
#include "tests/framework/FrameworkFixture.h"

namespace legacy_ui::testing {

class ScalingTest : public framework::testing::EngineFrameworkTest {
  protected:
    ~ScalingTest() override {
        ToolkitDisplay::SetRetinaSource(nullptr);
        ToolkitDisplay::SetPositionScaler(nullptr);
    }

    /// Pins the device screen; call before the first read of anything screen-derived.
    static void UseScreen(int width, int height, float dpi) {
        engine::ScreenSettings s;
        s.width = width;
        s.height = height;
        s.dpi = dpi;
        engine::Screen::Configure(s);
    }
    /// The phone every case below assumes unless it says otherwise: high density, 1278 x 2272 working size.
    static void UseRetinaPhone() { UseScreen(1080, 1920, 420.0f); }

    void WriteSizeSettings(int baseWidth, int baseHeight) {
        Assets().Write("Settings/SizeHelperSettings.json",
                       "{\"baseWidth\": " + std::to_string(baseWidth) +
                           ", \"baseHeight\": " + std::to_string(baseHeight) + "}");
    }
    void WriteSystemRecord(bool autoDetect, const std::string& usePlatform) {
        Assets().Write("zindle/zindleSystem.json",
                       std::string("{\"$type\": \"LegacyUI.ZindleSystem\", \"autoDetectPlatform\": ") +
                           (autoDetect ? "true" : "false") + ", \"usePlatform\": \"" + usePlatform + "\"}");
    }
};

}  // namespace legacy_ui::testing
