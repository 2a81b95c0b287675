#pragma once
// Fits its camera to a fixed half width in world units, whatever the screen's aspect, keeping the centre,
// the upper edge or the lower edge of the view where it was. Runs once, when the component is created;
// components that read the camera's size when they are created (the background adapters) must come after
// it. The camera's local position is set, so a rig above it keeps the camera's depth. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine {
class Camera;
}

namespace game {

class CameraScale : public engine::Behaviour {
  public:
    enum class Anchor { Center = 0, Top = 1, Bottom = 2 };

    /// Half the visible width in world units.
    float width = 5.0f;
    Anchor anchor = Anchor::Center;

    void ChangeCameraSize();

  protected:
    void Awake() override { ChangeCameraSize(); }

  private:
    engine::Camera* GameCamera();
    engine::Ref<engine::Camera> gameCamera_;
};

/// "Game.CameraScale": width, anchor; "Game.CameraScale+Anchor".
void DescribeType(lang::TypeBuilder<CameraScale>& t);
void DescribeType(lang::TypeBuilder<CameraScale::Anchor>& t);

}  // namespace game
