// The legacy GUI helpers: the counter approaching its target, the button scaler's press and release
// routines and collider, and the button state switcher's looks, offsets and blinking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_ui/gui/GUIButtonStateSwitcher.h"
#include "legacy_ui/gui/GUIDynamicCounter.h"
#include "legacy_ui/gui/UIButtonScaler.h"
#include "legacy_ui/sprites/zindleSlicedSprite.h"
#include "legacy_ui/sprites/zindleSprite.h"
#include "legacy_ui/sprites/zindleTextMesh.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "tests/legacy_ui/sprites/SpriteTesting.h"
#include "tests/legacy_ui/sprites/TextTesting.h"

namespace legacy_ui {
namespace {

using engine::Vector3;
using HelpersTest = testing::SpriteTest;

TEST_F(HelpersTest, TheCounterCloses10PercentOfTheDistanceEachFrame) {
    auto* object = engine::GameObject::Create("Counter");
    auto* label = object->AddComponent<zindleTextMesh>();
    label->SetFont(testing::MakeMonoFont());
    auto* counter = object->AddComponent<GUIDynamicCounter>();
    counter->counterLabel = label;
    int changed = 0, unchanged = 0;
    lang::Subscription a = counter->OnCounterValueChanged().Subscribe([&] { ++changed; });
    lang::Subscription b = counter->OnCounterValueChangeEnded().Subscribe([&] { ++unchanged; });
    counter->SetValue(100, false, "x", "!");
    EXPECT_EQ(changed, 0);
    StepFrame();
    EXPECT_EQ(label->Text(), "x10!");
    StepFrame();
    EXPECT_EQ(label->Text(), "x19!");
    int frames = 2;
    while (counter->currentValue != counter->finalValue && frames < 1000) {
        StepFrame();
        ++frames;
    }
    EXPECT_EQ(counter->currentValue, 100.0f);
    EXPECT_EQ(label->Text(), "x100!");
    EXPECT_EQ(changed + unchanged, frames);
    EXPECT_GT(unchanged, 0);  // frames near the end move less than a whole number
    // Empty affixes keep the old ones; a lower target is reached in one frame.
    counter->SetValue(40, false, "", "");
    StepFrame();
    EXPECT_EQ(counter->CurrentValueString(), "x40!");
}

TEST_F(HelpersTest, RoundCountersTargetTheNextMultiple) {
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<GUIDynamicCounter>();
    counter->isRoundCounter = true;
    for (auto [value, target] : std::vector<std::pair<float, float>>{{12, 15}, {10, 10}, {10.5f, 10.5f}}) {
        counter->SetValue(value, true);
        EXPECT_EQ(counter->finalValue, target) << value;
    }
    counter->roundValue = 0;  // nothing to round to
    counter->SetValue(7, true);
    EXPECT_EQ(counter->finalValue, 7.0f);
}

class ScalerTest : public HelpersTest {
  protected:
    ScalerTest() {
        button = engine::GameObject::Create("Button");
        button->SetActive(false);
        box = button->AddComponent<engine::BoxCollider2D>();
        box->SetSize({100, 50});
        item = button->AddComponent<zindleUIItem>();
        scaler = button->AddComponent<UIButtonScaler>();
        scaler->myItem = item;
        scaler->useDownCurve = false;
        scaler->useUpCurve = false;
        scaler->downDuration = 0.1f;
        scaler->upDuration = 0.2f;
        button->SetActive(true);
    }
    engine::GameObject* button;
    engine::BoxCollider2D* box;
    zindleUIItem* item;
    UIButtonScaler* scaler;
};

TEST_F(ScalerTest, APressShrinksTheButtonAndTheColliderKeepsItsSizeOnScreen) {
    item->OnMouseDown();
    StepFrames(8);  // past 0.1 s
    EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(0.9f, 0.9f, 0.9f));
    EXPECT_FLOAT_EQ(box->Size().x, 100 / 0.9f);
    EXPECT_FLOAT_EQ(box->Size().y, 50 / 0.9f);
    item->OnMouseUp();  // released away from the button: the scaler waits for the lift over it
    StepFrames(20);
    EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(0.9f, 0.9f, 0.9f));
    item->OnMouseUpAsButton();
    StepFrames(14);
    EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(box->Size().x, 100);
}

TEST_F(ScalerTest, AShortPressGrowsBackFromTheScaleItReached) {
    item->OnMouseDown();
    StepFrames(3);  // the routine steps from the next frame on: 0.05 s of 0.1
    const float reached = button->GetTransform()->LocalScale().x;
    EXPECT_NEAR(reached, 0.95f, 0.01f);
    item->OnMouseUpAsButton();
    EXPECT_EQ(scaler->fromScale.x, reached);
    StepFrame();  // 1/60 s into 0.2 s: 1/12 of the way up
    EXPECT_NEAR(button->GetTransform()->LocalScale().x, reached + (1 - reached) / 12, 1e-4f);
    EXPECT_EQ(scaler->toScale, Vector3(1, 1, 1));
}

TEST(UIButtonScalerTest, EasingMethodsWithSteeperCurves) {
    struct Case {
        Method method;
        float t, v;
    };
    for (const Case& c : {Case{Method::Linear, 0.25f, 0.25f}, Case{Method::Linear, 2.0f, 1.0f},
                          Case{Method::EaseIn, 0.5f, 0.0857864f}, Case{Method::EaseOut, 0.5f, 0.9142136f},
                          Case{Method::EaseInOut, 0.5f, 0.5f}, Case{Method::EaseInOut, 0.25f, 0.0165057f}}) {
        SCOPED_TRACE(static_cast<int>(c.method));
        EXPECT_NEAR(UIButtonScaler::ApplyMethod(c.t, c.method), c.v, 1e-5f) << c.t;
    }
}

class SwitcherTest : public HelpersTest {
  protected:
    template <class Sprite = zindleSprite>
    GUIButtonStateSwitcher* MakeSwitcher(Sprite** spriteOut = nullptr) {
        auto collection = std::make_shared<zindleSpriteCollectionData>();
        collection->spriteDefinitions = {testing::MakeQuad("normal", 10, 10),
                                         testing::MakeQuad("pressed", 10, 10),
                                         testing::MakeQuad("blink", 10, 10)};
        auto* object = engine::GameObject::Create("Button");
        object->SetActive(false);
        item = object->AddComponent<zindleUIItem>();
        auto* sprite = zindleBaseSprite::AddComponent<Sprite>(object, collection, 0);
        sprite->GetTransform();
        content = engine::GameObject::Create("Content")->GetTransform();
        content->SetParent(object->GetTransform(), false);
        content->SetLocalPosition({0, 10, 0});
        auto* switcher = object->AddComponent<GUIButtonStateSwitcher>();
        switcher->buttonSprite = sprite;
        switcher->normalSpriteName = "normal";
        switcher->pressedSpriteName = "pressed";
        switcher->blinkSpriteName = "blink";
        switcher->blinkSpeed = 0.1f;
        switcher->contentRoot = content;
        switcher->pressedOffset = -8;
        object->SetActive(true);
        if (spriteOut) *spriteOut = sprite;
        return switcher;
    }
    static std::string Shown(GUIButtonStateSwitcher* switcher) {
        return switcher->buttonSprite.Get()->CurrentSprite()->name;
    }
    zindleUIItem* item = nullptr;
    engine::Transform* content = nullptr;
};

TEST_F(SwitcherTest, PressingShowsThePressedLookAndShiftsTheContent) {
    GUIButtonStateSwitcher* switcher = MakeSwitcher();
    item->OnMouseDown();
    EXPECT_EQ(Shown(switcher), "pressed");
    EXPECT_EQ(content->LocalPosition().y, 2.0f);
    StepFrames(30);  // a pressed button never blinks
    EXPECT_EQ(Shown(switcher), "pressed");
    item->OnMouseUp();
    EXPECT_EQ(Shown(switcher), "normal");
    EXPECT_EQ(content->LocalPosition().y, 10.0f);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 20; ++frame) {  // about 0.1 s a look, starting at once
        StepFrame();
        if (seen.empty() || seen.back() != Shown(switcher)) seen.push_back(Shown(switcher));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"blink", "normal", "blink"}));
}

TEST_F(SwitcherTest, SlicedSpritesGrowWhilePressedAndComeBackWhereTheyWere) {
    zindleSlicedSprite* sprite = nullptr;
    GUIButtonStateSwitcher* switcher = MakeSwitcher<zindleSlicedSprite>(&sprite);
    ASSERT_TRUE(switcher->IsSlicedSprite());
    sprite->SetDimensions({60, 30});
    switcher->RepositionForCell({});  // the layout sized it: the switcher takes the new dimensions
    sprite->GetTransform()->SetLocalPosition({4, 6, 0});
    item->OnMouseDown();
    // floor(-4) + floor(-2) for the content, floor(-4) for the sprite, which grows by the offset.
    EXPECT_EQ(content->LocalPosition().y, 4.0f);
    EXPECT_EQ(sprite->dimensions, engine::Vector2(60, 22));
    EXPECT_EQ(sprite->GetTransform()->LocalPosition(), Vector3(4, 2, 0));
    switcher->SetEnabled(false);  // disabling restores the released layout
    EXPECT_EQ(sprite->dimensions, engine::Vector2(60, 30));
    EXPECT_EQ(sprite->GetTransform()->LocalPosition(), Vector3(4, 6, 0));
    EXPECT_EQ(content->LocalPosition().y, 10.0f);
    EXPECT_EQ(switcher->CurrentState, GUIButtonStateSwitcher::ButtonState::Released);
    // Never pressed: disabling leaves the layout alone.
    sprite->dimensions = {80, 40};
    switcher->SetEnabled(true);
    switcher->SetEnabled(false);
    EXPECT_EQ(sprite->dimensions, engine::Vector2(80, 40));
}

}  // namespace
}  // namespace legacy_ui
