// A panel built from scene data: the control, its tween and the objects it switches reach each other by
// the names the data uses, and the panel then shows and hides as one built in code.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "legacy_ui/Registration.h"
#include "legacy_ui/tweens/GUIControl.h"
#include "legacy_ui/tweens/TweenColor.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/testing/EngineFixture.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace legacy_ui {
namespace {

using engine::GameObject;
using engine::Vector3;

// The control comes before the children it refers to, so its references can only be resolved once
// the whole tree exists. A reference with a component name yields that component on the named
// object; one without yields the object itself.
const char* const kPanel = R"({
  "$type": "Engine.GameObject",
  "name": "Panel",
  "components": [
    {"$type": "LegacyUI.GUIControl",
     "tweensData": [{"tween": {"ref": "Body", "component": "LegacyUI.TweenScale"}, "showDelay": 0.25,
                     "hideDurationScale": 0.5}],
     "deactivateOnHideObjects": [{"ref": "Glow"}]}
  ],
  "children": [
    {"name": "Body",
     "components": [{"$type": "LegacyUI.TweenScale", "duration": 0.5, "method": "EaseOut", "style": "Once",
                     "beginScale": [0, 0, 0], "endScale": [2, 2, 2], "shouldSetBeginStateAtStart": true}]},
    {"name": "Glow",
     "components": [{"$type": "LegacyUI.TweenColor", "useChanelMask": [false, false, false, true],
                     "beginColor": [1, 1, 1, 0]}]}
  ]
})";

/// The resources root, made before the engine that reads it.
class PanelFolder {
  public:
    // The types are registered here so that they are known before any template is loaded. The
    // member directory already exists when this body runs, so the file can be written into it.
    PanelFolder() {
        RegisterTypes();
        std::filesystem::create_directories(dir_.Path() / "UI");
        engine::test::WriteFileBytes(dir_.Path() / "UI" / "Panel.json", kPanel);
    }
    engine::EngineSettings Settings() const {
        engine::EngineSettings settings;
        settings.assetsPath = dir_.Path().string();
        return settings;
    }

  private:
    // It has to outlive the engine that reads from it, which the order of the fixture's bases
    // below ensures.
    engine::test::TemporaryDirectory dir_;
};

// Bases are constructed in the order written, so PanelFolder has written its file before
// EngineFixture asks for the settings, and destruction runs the other way round. Swapping the two
// would call Settings() on a folder not yet constructed.
class PanelTemplateTest : public ::testing::Test,
                          protected PanelFolder,
                          protected engine::testing::EngineFixture {
  protected:
    PanelTemplateTest() : EngineFixture(PanelFolder::Settings()) {}
};

TEST_F(PanelTemplateTest, PanelFromSceneDataShowsAndHides) {
    // The name is relative to the assets path and has no extension; it stands for UI/Panel.json in
    // the temporary directory.
    auto panelTemplate = engine::Resources::Load<engine::Template>("UI/Panel");
    ASSERT_TRUE(panelTemplate);
    GameObject* panel = engine::Object::Instantiate(panelTemplate.get());
    ASSERT_NE(panel, nullptr);
    auto* control = panel->GetComponent<GUIControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->tweensData.size(), 1u);
    Tweener* tween = control->tweensData[0].tween.Get();
    GameObject* body = panel->GetTransform()->Find("Body")->GetGameObject();
    GameObject* glow = panel->GetTransform()->Find("Glow")->GetGameObject();
    // The reference has to lead to the very component on the new Body, not to an equal one kept by
    // the template.
    ASSERT_EQ(tween, body->GetComponent<TweenScale>());
    EXPECT_EQ(tween->method, Method::EaseOut);
    EXPECT_FALSE(tween->IsRun()) << "a tween switches itself off when it wakes";
    EXPECT_EQ(body->GetTransform()->LocalScale(), Vector3::zero) << "begin state applied at start";
    auto* fade = glow->GetComponent<TweenColor>();
    ASSERT_NE(fade, nullptr);
    // The mask in the data switches on only the last of the four channels, which makes this a fade
    // of alpha alone.
    EXPECT_TRUE(fade->IsOnlyAlphaTween());
    EXPECT_FLOAT_EQ(fade->beginColor.a, 0.0f);

    int shown = 0, hidden = 0;
    control->Show(GUIControlCallback([&](GUIControl&) { ++shown; }));
    // One second covers the show delay of 0.25 s and the tween's 0.5 s.
    StepFrames(20, 0.05f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(body->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));

    control->Hide(GUIControlCallback([&](GUIControl&) { ++hidden; }));
    // The hide scale of 0.5 shortens the 0.5 s tween to 0.25 s, which is exactly these five
    // frames.
    StepFrames(5, 0.05f);
    EXPECT_NEAR(tween->Factor(), 0.0f, 1e-5f) << "hides at twice the speed";
    // The extra frames give the control time to notice that its tween has settled, call back and
    // switch off Glow.
    StepFrames(5, 0.05f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(glow->ActiveSelf());
    // The tween scales Body, a child, so the panel never collapses to zero scale and is not
    // switched off as a collapsed control would be.
    EXPECT_TRUE(panel->ActiveSelf()) << "the panel itself keeps its scale";
}

}  // namespace
}  // namespace legacy_ui
