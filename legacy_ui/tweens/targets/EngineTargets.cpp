/*
 * Lets tweens read and write engine parts through small adapter components, plus one plain object
 * for the ambient light. Each Of goes through TargetOf, which returns a target already on the
 * object or adds the adapter beside the engine part. The adapters keep no pointer to that part but
 * look it up on each call, so without it reads give a neutral value and writes do nothing.
 * Material writes go to the renderer's own material, while reads use the shared one.
 */
#include "legacy_ui/tweens/targets/EngineTargets.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

// ---- camera ----------------------------------------------------------------------------------------------

ITweenCamera* EngineCameraTarget::Of(engine::GameObject* object) {
    // A second call finds the adapter added by the first, since that implements ITweenCamera, so
    // adapters do not pile up.
    return TargetOf<ITweenCamera, EngineCameraTarget, engine::Camera>(object);
}

engine::Camera* EngineCameraTarget::Camera() const {
    return GetComponent<engine::Camera>();
}

float EngineCameraTarget::OrthographicSize() const {
    engine::Camera* camera = Camera();
    return camera ? camera->OrthographicSize() : 0.0f;
}

void EngineCameraTarget::SetOrthographicSize(float size) {
    // The engine refuses a size of 0 or less; a tween passing through 0 keeps the last size it could show.
    if (engine::Camera* camera = Camera(); camera && size > 0.0f) camera->SetOrthographicSize(size);
}

// Without a camera the answer is the whole unit rectangle rather than an empty one.
engine::Rect EngineCameraTarget::ViewportRect() const {
    engine::Camera* camera = Camera();
    return camera ? camera->ViewportRect() : engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

void EngineCameraTarget::SetViewportRect(const engine::Rect& rect) {
    if (engine::Camera* camera = Camera()) camera->SetViewportRect(rect);
}

// ---- material float --------------------------------------------------------------------------------------

IMaterialFloatTarget* EngineMaterialFloatTarget::Of(engine::GameObject* object) {
    return TargetOf<IMaterialFloatTarget, EngineMaterialFloatTarget, engine::Renderer>(object);
}

engine::Renderer* EngineMaterialFloatTarget::Renderer() const {
    return GetComponent<engine::Renderer>();
}

float EngineMaterialFloatTarget::GetFloat(int propertyId) const {
    engine::Renderer* renderer = Renderer();
    if (!renderer || !renderer->GetSharedMaterial()) return 0.0f;
    // The material is addressed by name, so the id passes through PropertyName both here and in
    // SetFloat.
    return renderer->GetSharedMaterial()->GetFloat(PropertyName(propertyId));
}

void EngineMaterialFloatTarget::SetFloat(int propertyId, float value) {
    if (engine::Renderer* renderer = Renderer())
        renderer->GetMaterial()->SetFloat(PropertyName(propertyId), value);
}

// ---- mesh renderer colour --------------------------------------------------------------------------------

IColorMeshRenderer* EngineMeshRendererColor::Of(engine::GameObject* object) {
    return TargetOf<IColorMeshRenderer, EngineMeshRendererColor, engine::MeshRenderer>(object);
}

engine::MeshRenderer* EngineMeshRendererColor::Renderer() const {
    return GetComponent<engine::MeshRenderer>();
}

// The checks run left to right, so the property is asked for only once both renderer and material
// exist.
bool EngineMeshRendererColor::HasMaterialColor() const {
    engine::MeshRenderer* renderer = Renderer();
    return renderer && renderer->GetSharedMaterial() &&
           renderer->GetSharedMaterial()->HasProperty(engine::Material::kColor);
}

// White stands in when there is no renderer or no shared material. The colour property itself is
// not tested here; HasMaterialColor answers that.
engine::Color EngineMeshRendererColor::MaterialColor() const {
    engine::MeshRenderer* renderer = Renderer();
    return renderer && renderer->GetSharedMaterial() ? renderer->GetSharedMaterial()->GetColor()
                                                     : engine::Color::white;
}

void EngineMeshRendererColor::SetMaterialColor(const engine::Color& color) {
    if (engine::MeshRenderer* renderer = Renderer()) renderer->GetMaterial()->SetColor(color);
}

// ---- particle start size ---------------------------------------------------------------------------------

IParticleStartSize* EngineParticleStartSize::Of(engine::GameObject* object) {
    return TargetOf<IParticleStartSize, EngineParticleStartSize, engine::ParticleSystem>(object);
}

engine::ParticleSystem* EngineParticleStartSize::Particles() const {
    return GetComponent<engine::ParticleSystem>();
}

float EngineParticleStartSize::StartSizeMultiplier() const {
    engine::ParticleSystem* particles = Particles();
    return particles ? particles->Main().startSize.max : 0.0f;
}

void EngineParticleStartSize::SetStartSizeMultiplier(float multiplier) {
    engine::ParticleSystem* particles = Particles();
    if (!particles) return;
    // A reference into the particle system's own settings, so the assignments below take effect
    // without a write-back.
    engine::ParticleRange& size = particles->Main().startSize;
    // A constant has equal ends and is simply replaced. A zero upper end also comes here, because
    // the scaling below would divide by it. A range set to 0 has both ends at 0, so the next call
    // makes it a constant.
    if (size.min == size.max || size.max == 0.0f) {
        size = engine::ParticleRange(multiplier);
    } else {
        // The lower end goes first, since the ratio needs the old upper end. For a range of 2 to 4
        // and a multiplier of 6 the ratio is 1.5, giving 3 to 6.
        size.min *= multiplier / size.max;
        size.max = multiplier;
    }
}

// ---- ambient light ---------------------------------------------------------------------------------------

EngineAmbientLight& EngineAmbientLight::Instance() {
    // Built on the first call; it holds no engine pointer, as both methods ask for the current
    // render system each time.
    static EngineAmbientLight instance;
    return instance;
}

engine::Color EngineAmbientLight::AmbientLight() const {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    return render ? render->AmbientLight() : engine::Color::black;
}

void EngineAmbientLight::SetAmbientLight(const engine::Color& color) {
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->SetAmbientLight(color);
}

// ---- types -----------------------------------------------------------------------------------------------

void DescribeType(lang::TypeBuilder<EngineCameraTarget>& t) {
    // The base and interface named here repeat the class declaration, so a change there has to be
    // made here as well.
    t.Named("LegacyUI.EngineCameraTarget").Base<engine::Behaviour>().Interface<ITweenCamera>();
}
void DescribeType(lang::TypeBuilder<EngineMaterialFloatTarget>& t) {
    t.Named("LegacyUI.EngineMaterialFloatTarget").Base<engine::Behaviour>().Interface<IMaterialFloatTarget>();
}
void DescribeType(lang::TypeBuilder<EngineMeshRendererColor>& t) {
    t.Named("LegacyUI.EngineMeshRendererColor").Base<engine::Behaviour>().Interface<IColorMeshRenderer>();
}
void DescribeType(lang::TypeBuilder<EngineParticleStartSize>& t) {
    t.Named("LegacyUI.EngineParticleStartSize").Base<engine::Behaviour>().Interface<IParticleStartSize>();
}

}  // namespace legacy_ui
