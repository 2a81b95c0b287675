#pragma once
// The pointer's camera while there is no main camera and none is registered: an orthographic camera looking
// along +z from `position`, showing `orthographicSize` world units from the screen's centre to its top edge
// and as much to the sides as the engine's Screen aspect gives.

#include "platform/engine/input/IPointerCamera.h"

namespace engine {

class OrthographicPointerCamera final : public IPointerCamera {
  public:
    /// (0, 0, -10) unless set.
    Vector3 position{0.0f, 0.0f, -10.0f};
    /// Half the visible height in world units; 5 unless set.
    float orthographicSize = 5.0f;

    Vector2 ScreenToWorld(Vector2 screenPosition) const override;
    float Depth(const Vector3& worldPosition) const override { return worldPosition.z - position.z; }
};

}  // namespace engine
