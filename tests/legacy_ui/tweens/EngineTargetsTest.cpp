// The tweens and the toolkit parts that drive plain engine parts do so through the adapters of
// legacy_ui/tweens/targets/EngineTargets.h, added on need: each case runs them against the real engine
// part. Regression: only the tests' fakes implemented the targets, so in the running program these tweens
// and handlers did nothing.

#include <gtest/gtest.h>

#include <memory>

#include "legacy_ui/layout/ColliderResizer.h"
#include "legacy_ui/layout/EngineCellBoxCollider.h"
#include "legacy_ui/sprites/ZindleCamera.h"
#include "legacy_ui/tweens/TweenAmbientLight.h"
#include "legacy_ui/tweens/TweenCameraHeight.h"
#include "legacy_ui/tweens/TweenCameraSize.h"
#include "legacy_ui/tweens/TweenColor.h"
#include "legacy_ui/tweens/TweenFOV.h"
#include "legacy_ui/tweens/TweenMaterialTransparency.h"
#include "legacy_ui/tweens/TweenParticleSystemStartSize.h"
#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/legacy_ui/tweens/TweenTesting.h"

namespace legacy_ui::testing {
namespace {

using engine::GameObject;

// Three tweens share one object and one engine camera. Each writes a different property through
// the same adapter, so a change to how that adapter is looked up or added affects all of them at
// once.
TEST_F(TweenTest, CameraTweensDriveTheEngineCamera) {
    GameObject* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    auto* size = object->AddComponent<TweenCameraSize>();
    auto* height = object->AddComponent<TweenCameraHeight>();
    auto* fov = object->AddComponent<TweenFOV>();
    ASSERT_NE(object->GetComponent<EngineCameraTarget>(), nullptr)
        << "added by the first tween that needed it";
    // A second adapter would keep a field of view of its own, and the value read back at the end
    // could then come from the wrong one.
    EXPECT_EQ(object->GetComponents<EngineCameraTarget>().size(), 1u) << "and shared by the others";
    size->beginSize = 4.0f;
    size->endSize = 8.0f;
    height->beginHeight = 1.0f;
    height->endHeight = 0.5f;
    fov->beginFOV = 40.0f;
    fov->endFOV = 80.0f;
    for (Tweener* tween : std::vector<Tweener*>{size, height, fov}) tween->Play(true);
    // Half a second takes each tween to its midpoint. Size 4 to 8 gives 6 and height 1 to 0.5
    // gives 0.75. The viewport's y of 0.125 is half of the 0.25 left free, so the shrinking view
    // stays centred.
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.0f);
    EXPECT_FLOAT_EQ(camera->ViewportRect().height, 0.75f);
    EXPECT_FLOAT_EQ(camera->ViewportRect().y, 0.125f);
    // Four more frames make 1.5 s in all, so this also checks that the values rest at their ends
    // and do not run past them.
    StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.0f);
    EXPECT_FLOAT_EQ(EngineCameraTarget::Of(object)->FieldOfView(), 80.0f) << "kept by the adapter";
}

// Three adapters work on one object here, two of them on the same renderer, so the transparency
// and the colour have to land in the same material copy.
TEST_F(TweenTest, MaterialColourAndParticleTweensDriveTheEngineParts) {
    GameObject* object = GameObject::Create("Effects");
    auto shared = std::make_shared<engine::Material>();
    // The colour is set explicitly because a material that never got one reports no colour to the
    // adapter, as the next test shows, and the colour tween would have nothing to drive.
    shared->SetColor(engine::Color::white);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->Main().startSize = engine::ParticleRange(2.0f);

    // Each static helper starts its tween on the object from the target value alone; the test sets
    // no begin value. The five frames below add up to 1.25 s, enough for all three to finish.
    TweenMaterialTransparency::SetTransparency(object, 0.6f, 1.0f);
    TweenParticleSystemStartSize::SetSize(object, 4.0f, 1.0f);
    TweenColor::SetColor(object, engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f);
    StepFrames(5, 0.25f);
    // The material is fetched after the frames because the renderer holds its own copy by then.
    // The local pointer still refers to the original, which has to stay white.
    const std::shared_ptr<engine::Material>& own = renderer->GetSharedMaterial();
    ASSERT_NE(own, shared) << "the renderer's own copy changes, not the shared material";
    EXPECT_FLOAT_EQ(own->GetFloat("_Transparency"), 0.6f);
    EXPECT_EQ(own->GetColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(shared->GetColor(), engine::Color::white);
    EXPECT_FLOAT_EQ(particles->Main().startSize.max, 4.0f);

    // A range keeps its proportions.
    EngineParticleStartSize::Of(object);
    // The multiplier sets the upper bound and scales the lower one by the same factor. From 1 to
    // 2, a multiplier of 6 is a factor of 3, which gives 3 to 6.
    particles->Main().startSize = engine::ParticleRange(1.0f, 2.0f);
    // The result is used without a null check, which relies on the adapter having been added to
    // the object before this point.
    object->GetComponent<EngineParticleStartSize>()->SetStartSizeMultiplier(6.0f);
    EXPECT_FLOAT_EQ(particles->Main().startSize.min, 3.0f);
    EXPECT_FLOAT_EQ(particles->Main().startSize.max, 6.0f);
}

// Asking for an adapter has two outcomes: null with the object left untouched when the engine part
// is absent, or an adapter that can itself report that the part has nothing to drive.
TEST_F(TweenTest, AMaterialWithoutColourIsRefusedAndNothingIsAddedWithoutTheEnginePart) {
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(EngineCameraTarget::Of(plain), nullptr);
    EXPECT_EQ(EngineMaterialFloatTarget::Of(plain), nullptr);
    EXPECT_EQ(EngineParticleStartSize::Of(plain), nullptr);
    EXPECT_EQ(plain->GetAllComponents().size(), 1u) << "only its transform";

    GameObject* uncoloured = GameObject::Create("Uncoloured");
    // The renderer is present, so an adapter is returned, but its material never had a colour set.
    // The refusal therefore comes from HasMaterialColor and not from a null adapter.
    uncoloured->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    EXPECT_FALSE(EngineMeshRendererColor::Of(uncoloured)->HasMaterialColor());
}

// The object only carries the tween. The value driven is global and is read from the render
// system, so no light or renderer is added here.
TEST_F(TweenTest, TheAmbientLightTweenDrivesTheRenderSettings) {
    GameObject* object = GameObject::Create("Light");
    TweenAmbientLight::SetGlobalAmbientColor(object, engine::Color(0.5f, 0.5f, 1.0f, 1.0f), 1.0f);
    StepFrames(5, 0.25f);
    EXPECT_EQ(GetEngine().Render().AmbientLight(), engine::Color(0.5f, 0.5f, 1.0f, 1.0f));
}

// The box is reached in two ways: the resizer changes its size from a layout cell, then the
// adapter is used directly to change its centre.
TEST_F(TweenTest, CellHandlersSizeTheEngineBoxCollider) {
    GameObject* button = GameObject::Create("Button");
    auto* collider = button->AddComponent<engine::BoxCollider2D>();
    auto* resizer = button->AddComponent<ColliderResizer>();
    resizer->xCoof = 0.5f;
    resizer->yCoof = 1.0f;
    LayoutCellInfo info;
    info.cellRect = engine::Rect(0.0f, 0.0f, 40.0f, 20.0f);
    // The handler is called directly, without a layout pass. The cell's 40 by 20 is multiplied by
    // the coefficients 0.5 and 1, which gives 20 by 20.
    resizer->RepositionForCell(info);
    EXPECT_EQ(collider->Size(), engine::Vector2(20.0f, 20.0f));
    ICellBoxCollider* box = EngineCellBoxCollider::Of(button);
    // The engine collider is two-dimensional, so the centre's depth has nowhere to go. The 9 is
    // dropped and reads back as 0, while x and y become the collider's offset.
    box->SetCenter({3.0f, 4.0f, 9.0f});
    EXPECT_EQ(collider->Offset(), engine::Vector2(3.0f, 4.0f));
    EXPECT_EQ(box->Center(), engine::Vector3(3.0f, 4.0f, 0.0f));
}

TEST_F(TweenTest, TheToolkitCameraMatchesLayersThroughTheEngineCamera) {
    GameObject* object = GameObject::Create("UI Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    // The mask holds one bit for each layer, so 1 << 5 selects layer 5 alone. The lookup for layer
    // 4 must then give null and not fall back to the only camera there is.
    camera->SetCullingMask(1 << 5);
    auto* toolkit = object->AddComponent<ZindleCamera>();
    EXPECT_EQ(ZindleCamera::CameraForLayer(5), toolkit);
    EXPECT_EQ(ZindleCamera::CameraForLayer(4), nullptr);
}

}  // namespace
}  // namespace legacy_ui::testing
