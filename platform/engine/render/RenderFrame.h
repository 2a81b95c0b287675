#pragma once
// Everything drawn in one frame, in order: one pass per camera (by depth), then the screen overlay. A
// backend draws it; the render system keeps the last one for screenshots. Sizes are screen pixels of the
// configured phone screen, bottom-left origin.

#include <optional>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/DrawList.h"

namespace engine {

struct DrawPass {
    /// The camera's viewport on the screen, in pixels; drawing is clipped to it.
    Rect viewport;
    /// Filled before the items when set.
    std::optional<Color> clearColor;
    /// Maps the list's space to screen pixels: screen = origin + x × axisX + y × axisY.
    Vector2 origin;
    Vector2 axisX{1.0f, 0.0f};
    Vector2 axisY{0.0f, 1.0f};
    /// The camera's instance id, 0 for the overlay.
    int camera = 0;
    DrawList list;

    Vector2 ToScreen(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
};

struct RenderFrame {
    int width = 0;
    int height = 0;
    /// Shown where no pass clears.
    Color background = Color::black;
    std::vector<DrawPass> passes;
    /// Passes in use (the vector keeps spare ones so their memory is reused).
    size_t passCount = 0;

    /// The next pass, emptied.
    DrawPass& AddPass() {
        if (passCount == passes.size()) passes.emplace_back();
        DrawPass& p = passes[passCount++];
        p.list.Clear();
        p.clearColor.reset();
        p.origin = {};
        p.axisX = {1.0f, 0.0f};
        p.axisY = {0.0f, 1.0f};
        p.camera = 0;
        return p;
    }
    std::span<const DrawPass> Passes() const { return {passes.data(), passCount}; }
    void Reset(int w, int h) {
        width = w;
        height = h;
        passCount = 0;
    }
};

}  // namespace engine
