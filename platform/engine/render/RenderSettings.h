#pragma once
// Drawing settings, part of the engine's settings; fixed while the engine runs.

#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Font.h"

namespace engine {

struct RenderSettings {
    /// The TrueType file text is drawn with.
    std::string fontPath = Font::kDefaultPath;
    /// Sorting layers back to front ("Default" is added at the front when missing).
    std::vector<std::string> sortingLayers = {"Default"};
    /// Headless only: draw every frame into an offscreen image (screenshots, tests). Off, the headless run
    /// builds each frame's draw lists but draws nothing.
    bool offscreen = false;
    /// Shown on the phone screen where no camera draws.
    Color background = Color::black;
};

}  // namespace engine
