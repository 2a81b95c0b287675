#pragma once
// What a renderer (or a draw source) is told when it draws for one camera.

#include <span>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/DrawList.h"

namespace engine {

class Camera;
class SpriteMask;

struct DrawContext {
    const Camera* camera = nullptr;
    /// Where items go, in world units.
    DrawList* list = nullptr;
    /// The world rectangle the camera sees.
    Rect view;
    /// Screen pixels per world unit.
    float pixelsPerUnit = 1.0f;
    Vector3 cameraPosition;
    /// The enabled sprite masks this camera draws, in enable order.
    std::span<SpriteMask* const> masks;

    /// True when the box overlaps the view in x and y.
    bool Sees(const Bounds& b) const {
        Vector3 lo = b.Min(), hi = b.Max();
        return hi.x >= view.XMin() && lo.x <= view.XMax() && hi.y >= view.YMin() && lo.y <= view.YMax();
    }
    /// Sort depth of a point at world z.
    float Depth(float z) const { return z - cameraPosition.z; }
};

}  // namespace engine
