/*
 * Checks the setter components, which apply SizeHelper's scaling to their own object when it
 * wakes. WakeSetter builds an inactive object, lets the test configure it, and activates it, which
 * runs the setter once. The tests then read the transform, collider or sprite. They also cover a
 * forced second run, a missing target and a setter that removes itself.
 */
#include <gtest/gtest.h>

#include "legacy_ui/layout/ColliderSetter.h"
#include "legacy_ui/layout/PositionSetter.h"
#include "legacy_ui/layout/ScaleSetter.h"
#include "legacy_ui/layout/SpriteSetter.h"
#include "legacy_ui/tweens/targets/ISpriteScale.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "tests/legacy_ui/layout/ScalingTesting.h"

namespace legacy_ui {
namespace {

using engine::Vector3;
using testing::ScalingTest;

class SetterSprite : public engine::Behaviour, public ISpriteScale {
  public:
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Vector3 Scale() const override { return scale; }
    void SetScale(const Vector3& s) override { scale = s; }
};

/// A new inactive object at (10, 20, 3) with a setter of type T, configured, then woken.
template <class T, class Configure>
T* WakeSetter(Configure configure, bool destroyAfterInit = false) {
    auto* object = engine::GameObject::Create("Scaled");
    // Activation is what runs the setter, so everything it reads must be in place while the object
    // is still inactive.
    object->SetActive(false);
    object->GetTransform()->SetLocalPosition({10.0f, 20.0f, 3.0f});
    auto* setter = object->AddComponent<T>();
    setter->destroyAfterInit = destroyAfterInit;
    // The object is passed too, so that a test can add the collider or sprite the setter is to
    // find.
    configure(*object, *setter);
    object->SetActive(true);
    // With destroyAfterInit the pointer is good only until the next frame step.
    return setter;
}

TEST_F(ScalingTest, SettersScaleTheirObjectOnceWhenTheyWake) {
    UseRetinaPhone();
    auto* position = WakeSetter<PositionSetter>(
        [](engine::GameObject&, PositionSetter& s) { s.positionFactorType = SizeFactor::HeightFactor; });
    EXPECT_EQ(position->GetTransform()->LocalPosition(), Vector3(20.0f, 40.0f, 3.0f));
    EXPECT_TRUE(position->start);

    position->Init();  // ran already: nothing
    EXPECT_EQ(position->GetTransform()->LocalPosition(), Vector3(20.0f, 40.0f, 3.0f));
    // Forcing scales the current position, not the original one, so the factor compounds: 10 to
    // 20, then 20 to 40.
    position->ForceInit();
    EXPECT_EQ(position->GetTransform()->LocalPosition(), Vector3(40.0f, 80.0f, 3.0f));

    auto* scale = WakeSetter<ScaleSetter>(
        [](engine::GameObject&, ScaleSetter& s) { s.scaleFactorType = SizeFactor::MaxFactor; });
    EXPECT_EQ(scale->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
    // ScaleSetter leaves the position alone.
    EXPECT_EQ(scale->GetTransform()->LocalPosition(), Vector3(10.0f, 20.0f, 3.0f));
}

TEST_F(ScalingTest, ColliderAndSpriteSettersScaleTheTargetThenThePosition) {
    UseRetinaPhone();
    engine::BoxCollider2D* collider = nullptr;
    auto* colliderSetter = WakeSetter<ColliderSetter>([&](engine::GameObject& o, ColliderSetter& s) {
        collider = o.AddComponent<engine::BoxCollider2D>();
        collider->SetSize({4.0f, 4.0f});
        // The factor makes 4 into 8 on both sides, then the fit replaces y with the full working
        // height of 2272.
        s.colliderFactorType = SizeFactor::HeightFactor;
        s.colliderFitType = Fit::Height;
        s.positionFactorType = SizeFactor::One;
    });
    EXPECT_FLOAT_EQ(collider->Size().x, 8.0f);
    EXPECT_FLOAT_EQ(collider->Size().y, 2272.0f);
    EXPECT_EQ(colliderSetter->GetTransform()->LocalPosition(), Vector3(10.0f, 20.0f, 3.0f));

    SetterSprite* sprite = nullptr;
    auto* spriteSetter = WakeSetter<SpriteSetter>([&](engine::GameObject& o, SpriteSetter& s) {
        sprite = o.AddComponent<SetterSprite>();
        s.spriteFactorType = SizeFactor::MaxFactor;
        s.positionFactorType = SizeFactor::HeightFactor;
    });
    EXPECT_EQ(sprite->scale, Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(spriteSetter->GetTransform()->LocalPosition(), Vector3(20.0f, 40.0f, 3.0f));
}

// No collider is added here, and its absence must not stop the position from being scaled.
TEST_F(ScalingTest, SetterWithoutItsTargetStillScalesThePosition) {
    UseRetinaPhone();
    auto* setter = WakeSetter<ColliderSetter>(
        [](engine::GameObject&, ColliderSetter& s) { s.positionFactorType = SizeFactor::HeightFactor; });
    EXPECT_EQ(setter->GetTransform()->LocalPosition(), Vector3(20.0f, 40.0f, 3.0f));
}

TEST_F(ScalingTest, SetterThatDestroysItselfIsGoneAfterScaling) {
    UseRetinaPhone();
    auto* setter = WakeSetter<PositionSetter>(
        [](engine::GameObject&, PositionSetter& s) { s.positionFactorType = SizeFactor::HeightFactor; },
        true);
    // The Ref and the object are taken while the setter still exists. After the frame step the raw
    // pointer must not be used, whereas the Ref reads as null.
    engine::Ref<PositionSetter> ref(setter);
    engine::GameObject* object = setter->GetGameObject();
    StepFrame();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(object->GetComponent<PositionSetter>(), nullptr);
    // Only the component goes away; its object and the scaled position remain.
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(20.0f, 40.0f, 3.0f));
}

}  // namespace
}  // namespace legacy_ui
