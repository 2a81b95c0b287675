#pragma once
// What the camera tweens drive on a camera.

#include "platform/engine/math/Rect.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class ITweenCamera {
  public:
    virtual ~ITweenCamera() = default;
    /// Degrees.
    virtual float FieldOfView() const = 0;
    virtual void SetFieldOfView(float degrees) = 0;
    /// Half the view height, in world units.
    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
    /// The viewport on the screen, normalised (0..1).
    virtual engine::Rect ViewportRect() const = 0;
    virtual void SetViewportRect(const engine::Rect& rect) = 0;
};

/// "LegacyUI.ITweenCamera".
void DescribeType(lang::TypeBuilder<ITweenCamera>& t);

}  // namespace legacy_ui
