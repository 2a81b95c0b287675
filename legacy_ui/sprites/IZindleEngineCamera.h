#pragma once
// What the toolkit camera needs of the engine camera it drives: the layers it draws. Reached through this
// interface so the toolkit does not depend on the engine's camera type.

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IZindleEngineCamera {
  public:
    virtual ~IZindleEngineCamera() = default;
    /// Bit n set: layer n is drawn.
    virtual uint32_t CullingMask() const = 0;
};

/// "LegacyUI.IZindleEngineCamera".
void DescribeType(lang::TypeBuilder<IZindleEngineCamera>& t);

/// The engine camera as the toolkit camera sees it: its culling mask. Added by the toolkit camera to an
/// object that has an engine::Camera and no other engine camera view (Of).
class ZindleEngineCameraTarget final : public engine::Behaviour, public IZindleEngineCamera {
  public:
    static IZindleEngineCamera* Of(engine::GameObject* object);
    /// 0 (no layer) without an engine camera.
    uint32_t CullingMask() const override;
};

/// "LegacyUI.ZindleEngineCameraTarget".
void DescribeType(lang::TypeBuilder<ZindleEngineCameraTarget>& t);

}  // namespace legacy_ui
