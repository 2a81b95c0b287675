// The per-frame module's collider that follows its laid-out rectangle. Regression: it did not exist.

#include <gtest/gtest.h>

#include "framework/scheduling/Box2dColliderScaler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using framework::Box2dColliderScaler;

class ColliderScalerTest : public framework::testing::EngineFrameworkTest {};

TEST_F(ColliderScalerTest, TheColliderFollowsTheRectangleItIsGiven) {
    engine::GameObject* button = engine::GameObject::Create("Button");
    auto* collider = button->AddComponent<engine::BoxCollider2D>();
    auto* scaler = button->AddComponent<Box2dColliderScaler>();
    auto* rect = button->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << "added when the scaler wakes";
    rect->SetSizeDelta({4, 2});
    rect->SetPivot({0, 0});

    StepFrame();
    EXPECT_EQ(collider->Size(), engine::Vector2(1, 1)) << "nothing happens until both fields are set";
    scaler->Reset();  // as the editor does: both fields from its own object
    EXPECT_EQ(scaler->rootTransform.Get(), rect);
    EXPECT_EQ(scaler->rootCollider.Get(), collider);
    EXPECT_EQ(collider->Size(), engine::Vector2(4, 2));
    EXPECT_EQ(collider->Offset(), engine::Vector2(2, 1)) << "the rectangle's centre";

    rect->SetSizeDelta({6, 3});
    rect->SetPivot({0.5f, 0.5f});
    StepFrame();
    EXPECT_EQ(collider->Size(), engine::Vector2(6, 3));
    EXPECT_EQ(collider->Offset(), engine::Vector2(0, 0));

    // A collider moved by hand stays where it was put until the rectangle changes again.
    collider->SetOffset({9, 9});
    StepFrame();
    EXPECT_EQ(collider->Offset(), engine::Vector2(9, 9));
    rect->SetSizeDelta({2, 2});
    StepFrame();
    EXPECT_EQ(collider->Offset(), engine::Vector2(0, 0));
}

}  // namespace
