#pragma once
// The adapters through which the tweens drive plain engine parts: each is a small component on the engine
// part's object that implements a tween target over that part. A tween that finds no target on its object
// adds the adapter when the object has the engine part (TargetOf), so a camera, renderer or particle system
// tweens as it is, without extra data. Main thread only.
//
//   EngineCameraTarget         ITweenCamera         engine::Camera (orthographic: the field of view is kept)
//   EngineMaterialFloatTarget  IMaterialFloatTarget the renderer's own material's float properties
//   EngineMeshRendererColor    IColorMeshRenderer   the mesh renderer's material colour "_Color"
//   EngineParticleStartSize    IParticleStartSize   the particle system's start size
//   EngineAmbientLight         IAmbientLight        the render system's ambient light (a plain object: the
//                                                   ambient light tween's default source)

#include "legacy_ui/tweens/targets/IAmbientLight.h"
#include "legacy_ui/tweens/targets/IColorMeshRenderer.h"
#include "legacy_ui/tweens/targets/IMaterialFloatTarget.h"
#include "legacy_ui/tweens/targets/IParticleStartSize.h"
#include "legacy_ui/tweens/targets/ITweenCamera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"

namespace engine {
class Camera;
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace legacy_ui {

/// `object`'s component implementing I; when it has none but has a Part, a new Adapter on it; else null.
template <class I, class Adapter, class Part>
I* TargetOf(engine::GameObject* object) {
    if (!object) return nullptr;
    if (I* target = object->GetComponent<I>()) return target;
    if (!object->GetComponent<Part>()) return nullptr;
    return object->AddComponent<Adapter>();
}

class EngineCameraTarget final : public engine::Behaviour, public ITweenCamera {
  public:
    static ITweenCamera* Of(engine::GameObject* object);

    /// Degrees (60 unless set). The engine's cameras are orthographic, so it changes nothing drawn.
    float FieldOfView() const override { return fieldOfView_; }
    void SetFieldOfView(float degrees) override { fieldOfView_ = degrees; }
    float OrthographicSize() const override;
    void SetOrthographicSize(float size) override;
    engine::Rect ViewportRect() const override;
    void SetViewportRect(const engine::Rect& rect) override;

  private:
    engine::Camera* Camera() const;
    float fieldOfView_ = 60.0f;
};

class EngineMaterialFloatTarget final : public engine::Behaviour, public IMaterialFloatTarget {
  public:
    static IMaterialFloatTarget* Of(engine::GameObject* object);

    /// The renderer's own material (a copy made on first use, so other objects keep theirs); 0 without a
    /// renderer or property.
    float GetFloat(int propertyId) const override;
    void SetFloat(int propertyId, float value) override;

  private:
    engine::Renderer* Renderer() const;
};

class EngineMeshRendererColor final : public engine::Behaviour, public IColorMeshRenderer {
  public:
    static IColorMeshRenderer* Of(engine::GameObject* object);

    bool HasMaterialColor() const override;
    engine::Color MaterialColor() const override;
    /// On the renderer's own material, so other objects sharing the material keep their colour.
    void SetMaterialColor(const engine::Color& color) override;

  private:
    engine::MeshRenderer* Renderer() const;
};

class EngineParticleStartSize final : public engine::Behaviour, public IParticleStartSize {
  public:
    static IParticleStartSize* Of(engine::GameObject* object);

    /// The start size (its upper end when it is a range); 0 without a particle system.
    float StartSizeMultiplier() const override;
    /// A constant start size becomes `multiplier`; a range is scaled so its upper end is `multiplier`.
    void SetStartSizeMultiplier(float multiplier) override;

  private:
    engine::ParticleSystem* Particles() const;
};

class EngineAmbientLight final : public IAmbientLight {
  public:
    /// The one source over the running engine's render system.
    static EngineAmbientLight& Instance();
    /// Black without a running engine.
    engine::Color AmbientLight() const override;
    /// Nothing without a running engine.
    void SetAmbientLight(const engine::Color& color) override;
};

/// "LegacyUI.EngineCameraTarget", "LegacyUI.EngineMaterialFloatTarget", "LegacyUI.EngineMeshRendererColor",
/// "LegacyUI.EngineParticleStartSize".
void DescribeType(lang::TypeBuilder<EngineCameraTarget>& t);
void DescribeType(lang::TypeBuilder<EngineMaterialFloatTarget>& t);
void DescribeType(lang::TypeBuilder<EngineMeshRendererColor>& t);
void DescribeType(lang::TypeBuilder<EngineParticleStartSize>& t);

}  // namespace legacy_ui
