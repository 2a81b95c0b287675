// The announcer panel: the stage number's digits and the boss banner, the hit pop-ups' side slots and
// cooldown, the crit pop-up's flight and fade, the finish pop-ups without repeated pictures, the "completed"
// skeleton and the cooldown after it, and the lists without pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/scheduling/Sheduler.h"
#include "game/core/arena/ArenaTypes.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/profile/Player.h"
#include "game/shell/scenes/SceneArena.h"
#include "game/shell/screens/UIAnnouncers.h"
#include "legacy_ui/Registration.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Log.h"
#include "platform/sdk/Registration.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

// Builds the JSON of one child. The anchors sit in the middle of the parent, so x and y are
// offsets from its centre: Rect("CritLeft", -320, 500) lies 320 to the left and 500 up.
// `components` and `children` are ready JSON pieces without a leading comma; with no components
// the separator is left out, as a trailing comma would spoil the list.
std::string Rect(const std::string& name, float x, float y, const std::string& components = "",
                 const std::string& children = "", bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"$type": "Engine.RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
           "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [100, 100]})" +
           (components.empty() ? "" : ", " + components) + R"(], "children": [)" + children + "]}";
}
const std::string kImage = R"({"$type": "Engine.Image"})";
// Sprites("Game/Test/Word", 2) gives ["Game/Test/Word0", "Game/Test/Word1"], and a count of 0
// gives an empty list.
std::string Sprites(const std::string& prefix, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? ", \"" : "\"") + prefix + std::to_string(i) + "\"";
    return "[" + list + "]";
}
// Refers to another object of the panel by its path, nested ones with a slash as in "Nums/First".
// With a component name the reference is to that component, without one it names the object alone.
std::string Ref(const std::string& path, const std::string& component = "") {
    return R"({"ref": ")" + path + "\"" +
           (component.empty() ? "" : R"(, "component": ")" + component + "\"") + "}";
}

class UIAnnouncersTest : public testing::GameTest {
  protected:
    UIAnnouncersTest() {
        // The types come first, because the assets loaded below name them in their "$type"
        // entries.
        sdk::RegisterTypes();
        legacy_ui::RegisterTypes();
        RegisterArenaTypes();
        framework::Sheduler::Init();
        // The name must end in the digit it stands for: the boxes all look alike, and the Digit
        // helper reads the last character of the name.
        for (int i = 0; i < 10; ++i)
            Assets().Write(
                "Game/Test/Digit" + std::to_string(i) + ".json",
                R"({"$type": "Engine.Sprite", "shape": "box", "width": 40, "height": 60, "fill": "#FFFFFF"})");
        // These pictures also differ only by name, which is what the finish test compares to find
        // a repeated one.
        for (int i = 0; i < 4; ++i)
            Assets().Write(
                "Game/Test/Word" + std::to_string(i) + ".json",
                R"({"$type": "Engine.Sprite", "shape": "box", "width": 200, "height": 60, "fill": "#FFFFFF"})");
        // A skeleton with a single animation of half a second, so the "completed" picture has a
        // short, known loop to end after.
        Assets().Write("Game/Test/Completed.json",
                       R"({"$type": "Sdk.SkeletonData", "bones": [{"name": "root"}],
            "slots": [{"name": "word", "bone": "root", "attachment": "word"}],
            "skins": {"default": {"word": {"word": {"sprite": "Game/Test/Word0"}}}},
            "animations": {"complete": {"duration": 0.5}}})");
        // The panel's canvas is drawn in the space of a camera, so the scene needs one with the
        // main camera's tag.
        Assets().Write("Game/Test/Camera.json", R"({"$type": "Engine.GameObject", "tag": "MainCamera",
            "transform": {"position": [0, 0, -10]},
            "components": [{"$type": "Engine.Camera", "orthographicSize": 12}]})");
        // The loaded template is held by a temporary that lives until the end of this statement,
        // long enough for the copy to be made.
        engine::Object::Instantiate(engine::Resources::Load<engine::Template>("Game/Test/Camera").get());
        WritePanel(3, 3);
    }

    /// The panel with `finishPictures` finish pictures and `finishPlaces` places to fly them to.
    void WritePanel(int finishPictures, int finishPlaces,
                    const std::string& hitSprites = Sprites("Game/Test/Word", 2)) {
        // Pieces of the panel's JSON, one entry per place. The reference lists put a comma only
        // between entries, while `places` puts one before each, since it is appended to children
        // that are already listed. For three places the ends lie at x = -300, 0 and 300.
        std::string starts, ends, sounds, places;
        for (int i = 0; i < finishPlaces; ++i) {
            const std::string n = std::to_string(i);
            starts += std::string(i ? ", " : "") + Ref("FinishStart" + n, "Engine.RectTransform");
            ends += std::string(i ? ", " : "") + Ref("FinishEnd" + n, "Engine.RectTransform");
            sounds += std::string(i ? ", " : "") + "0";
            places += ", " + Rect("FinishStart" + n, 0, -500) + ", " +
                      Rect("FinishEnd" + n, -300.0f + 300.0f * static_cast<float>(i), 400);
        }
        // Shared by the hit, crit and finish pop-ups. The waits in the tests are worked out from
        // these times: 0.1 s to grow or shrink, 0.2 s of flight and 1 s of life.
        const std::string kind = R"("ScaleDuration": 0.1, "LifeTime": 1.0, "MoveTime": 0.2, "Angle": 12)";
        // The starting layout matters to the tests: the stage word waits at x = -1500 and the
        // digits at 1500, on opposite sides, and the pop-up to be copied and the "completed"
        // picture begin inactive. The sprite lists and the counts of places are the only parts
        // that vary.
        std::string panel = R"({"$type": "Engine.GameObject", "components": [
            {"$type": "Engine.RectTransform"},
            {"$type": "Engine.Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5},
            {"$type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 0.5},
            {"$type": "Game.UIAnnouncers", "perfectAnnounerTemplate": {"ref": "PopUp"},
             "perfectAnnouncerParent": {"ref": "PopUps"},
             "hitAnnouncer": {"Sprites": )" +
                            hitSprites + ", " + kind + R"(},
             "hitAnnouncerCooldown": 0.1, "rightPosition": [280, 100, 0], "leftPosition": [-280, 100, 0],
             "centerPosition": [0, 150, 0],
             "critAnnouncer": {"Sprites": )" +
                            Sprites("Game/Test/Word", 1) + ", " + kind + R"(},
             "alphaDisapearCritAnnouncerTime": 0.5,
             "alphaDisapearCritAnnouncerCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]},
             "leftCritTarget": )" +
                            Ref("CritLeft", "Engine.RectTransform") + R"(,
             "rightCritTarget": )" +
                            Ref("CritRight", "Engine.RectTransform") + R"(,
             "finishAnnouncer": {"Sprites": )" +
                            Sprites("Game/Test/Word", finishPictures) + ", " + kind + R"(},
             "finishAnnouncerCooldown": 0.1, "isFinishAnnouncersFromShooter": false,
             "finishAnnouncersStartPositions": [)" +
                            starts + R"(], "finishAnnouncersEndPositions": [)" + ends + R"(],
             "delayFinishAnnouncersSounds": [)" +
                            sounds + R"(],
             "completedAnnouncer": )" +
                            Ref("Completed", "Sdk.SkeletonAnimation") + R"(, "COMPLETE": "complete",
             "completeAnnouncerDelay": 0.5,
             "bossImage": )" +
                            Ref("Boss", "Engine.Image") + R"(, "stageImage": )" +
                            Ref("Stage", "Engine.Image") + R"(,
             "numImageFirst": )" +
                            Ref("Nums/First", "Engine.Image") + R"(,
             "numImageSecond": )" +
                            Ref("Nums/Second", "Engine.Image") + R"(,
             "numImageThird": )" +
                            Ref("Nums/Third", "Engine.Image") + R"(,
             "numSprites": )" +
                            Sprites("Game/Test/Digit", 10) + R"(,
             "boss": )" + Ref("Boss", "Engine.RectTransform") +
                            R"(, "stage": )" + Ref("Stage", "Engine.RectTransform") + R"(,
             "nums": )" + Ref("Nums", "Engine.RectTransform") +
                            R"(, "bossAppearDuration": 0.5, "tweensDuration": 1.0}],
            "children": [)" +
                            Rect("PopUps", 0, 0) + ", " + Rect("PopUp", 0, 0, kImage, "", false) + ", " +
                            Rect("Boss", 0, 300, kImage) + ", " + Rect("Stage", -1500, 300, kImage) + ", " +
                            Rect("Nums", 1500, 150, "",
                                 Rect("First", -50, 0, kImage) + ", " + Rect("Second", 0, 0, kImage) + ", " +
                                     Rect("Third", 50, 0, kImage)) +
                            ", " + Rect("CritLeft", -320, 500) + ", " + Rect("CritRight", 320, 500) + places +
                            ", " +
                            Rect("Completed", 0, 0,
                                 R"({"$type": "Sdk.SkeletonAnimation", "skeletonData": "Game/Test/Completed"},
                 {"$type": "Sdk.SkeletonGraphic"})",
                                 "", false) +
                            "]}";
        Assets().Write("Game/GUI/PanelAnnouncers.json", panel);
        // Drops the copy loaded from an earlier text, so the next load reads the panel just
        // written. A panel that already exists is not changed, so a test with its own layout must
        // call WritePanel before Panel.
        engine::Resources::UnloadUnusedAssets();
    }

    // Turns seconds into whole frames at 60 a second, rounded to the nearest: 0.15 s is 9 frames.
    // Without the added half, a product a hair below a whole number would lose a frame.
    void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Show is called here because the events are raised on a panel that is already open. If the
    // template did not load, the failure is recorded and null is returned.
    UIAnnouncers* Panel() {
        UIAnnouncers* panel = UIAnnouncers::Template.Instance();
        EXPECT_NE(panel, nullptr) << "the panel's template did not load";
        if (panel) panel->Show();
        return panel;
    }
    /// The pop-ups showing now.
    std::vector<engine::RectTransform*> PopUps(UIAnnouncers* panel) const {
        // Pop-ups waiting in the pool are inactive children and are left out. The rest come in the
        // order of the children, which the tests use as the order of appearance.
        std::vector<engine::RectTransform*> shown;
        engine::Transform* parent = panel->perfectAnnouncerParent.Get();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            engine::Transform* child = parent->GetChild(i);
            if (child->GetGameObject()->ActiveSelf())
                shown.push_back(engine::RectTransform::Of(child->GetGameObject()));
        }
        return shown;
    }
    bool Shown(const engine::Ref<engine::Image>& image) const { return image->GetGameObject()->ActiveSelf(); }
    // Gives the last character of the picture's name, so "Digit7" reads as "7". An image without a
    // sprite gives an empty text.
    std::string Digit(const engine::Ref<engine::Image>& image) const {
        std::string name = image->GetSprite() ? image->GetSprite()->Name() : "";
        return name.empty() ? "" : name.substr(name.size() - 1);
    }
};

// Covers the borders between one, two and three digits. Stage 1000 and above has no digits, as
// there are only three images for them, but at 1001 the stage word still slides by.
TEST_F(UIAnnouncersTest, TheStageAnnouncerShowsOneTwoOrThreeDigitsOrTheBossBanner) {
    struct Case {
        uint32_t stage;
        std::vector<std::string> digits;
    } cases[] = {
        {9, {"9"}}, {11, {"1", "1"}}, {99, {"9", "9"}}, {101, {"1", "0", "1"}}, {999, {"9", "9", "9"}},
        {1001, {}}};
    // Every fifth stage is a boss's, with a banner instead: the digits of the others.
    EXPECT_EQ(UIAnnouncers::StageDigits(10), (std::vector<int>{1, 0}));
    EXPECT_EQ(UIAnnouncers::StageDigits(100), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(UIAnnouncers::StageDigits(1000), (std::vector<int>{}));
    UIAnnouncers* panel = Panel();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // The stored level counts from zero, so stage 9 is level value 8.
        Player::SetLevelValue(c.stage - 1);
        SceneArena::OnPlay.Raise();
        const engine::Ref<engine::Image>* images[] = {&panel->numImageFirst, &panel->numImageSecond,
                                                      &panel->numImageThird};
        // Only the images that are active are read, from first to third, so a digit left showing
        // from a longer number would make the list too long.
        std::vector<std::string> shown;
        for (const auto* image : images)
            if (Shown(*image)) shown.push_back(Digit(*image));
        EXPECT_EQ(shown, c.digits);
        EXPECT_TRUE(Shown(panel->stageImage));
        EXPECT_FALSE(Shown(panel->bossImage));
        // Half of the one-second slide, so both parts are on their way. The 0.6 s after it bring
        // the total to 1.1 s, past the end, where the two have changed sides.
        StepSeconds(0.5f);
        EXPECT_GT(panel->stage->AnchoredPosition().x, -1500.0f) << "the stage word slides in";
        EXPECT_LT(panel->nums->AnchoredPosition().x, 1500.0f) << "the digits come the other way";
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(panel->stage->AnchoredPosition().x, 1500.0f);
        EXPECT_FLOAT_EQ(panel->nums->AnchoredPosition().x, -1500.0f);
    }
    Player::SetLevelValue(4);  // stage 5: a boss
    SceneArena::OnPlay.Raise();
    EXPECT_TRUE(Shown(panel->bossImage));
    EXPECT_FALSE(Shown(panel->stageImage));
    EXPECT_FALSE(Shown(panel->numImageFirst));
    // The banner starts from nothing and needs 0.5 s to reach full size, so the 0.6 s below are
    // enough.
    EXPECT_EQ(panel->boss->GetTransform()->LocalScale(), engine::Vector3::zero);
    StepSeconds(0.6f);
    EXPECT_EQ(panel->boss->GetTransform()->LocalScale(), engine::Vector3::one)
        << "the banner grows in the middle";
    EXPECT_FLOAT_EQ(panel->boss->AnchoredPosition().x, 0.0f);
}

TEST_F(UIAnnouncersTest, HitPopUpsTakeTheFreeSideSlotThenTheCentreAndWaitOutTheirCooldown) {
    UIAnnouncers* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const engine::Vector3 left{-2.0f, 1.8f, 0.0f};
    std::vector<float> targets;
    // Each round raises two hits, 0.1 s of cooldown apart at the least, and only the first may
    // count: three rounds give three pop-ups and not six. The 0.15 s step then lets the cooldown
    // run out.
    for (int i = 0; i < 3; ++i) {
        Tumblet::NeedHitAnnouncer.Raise(left);
        EXPECT_TRUE(panel->IsHitCooldown());
        Tumblet::NeedHitAnnouncer.Raise(left);  // during the cooldown: nothing
        StepSeconds(0.15f);
    }
    // The last pop-up has flown for 0.35 s by now, more than its 0.2 s of flight, and the first is
    // still within its second of life.
    StepSeconds(0.2f);  // all have flown
    std::vector<engine::RectTransform*> shown = PopUps(panel);
    ASSERT_EQ(shown.size(), 3u);
    for (engine::RectTransform* popUp : shown) targets.push_back(popUp->AnchoredPosition().x);
    EXPECT_EQ(targets, (std::vector<float>{280.0f, -280.0f, 0.0f})) << "right, left, then the centre";
    EXPECT_FLOAT_EQ(shown[0]->AnchoredPosition().y, 0.0f) << "a side slot's height is the middle";
    EXPECT_FLOAT_EQ(shown[2]->AnchoredPosition().y, 150.0f) << "the centre is all of its position";
    // Euler angles are given from 0 to 360 degrees, so a tilt of -12 reads as 348 and is brought
    // back before the comparison.
    float tilt = shown[0]->GetTransform()->LocalEulerAngles().z;
    EXPECT_NEAR(tilt > 180.0f ? tilt - 360.0f : tilt, -12.0f, 1e-3f) << "from the shooter left of the middle";

    // With 1 s of life and 0.1 s of shrinking, all three have gone well before this step ends.
    // Their side slots must be released too, or the next hit would be sent to the centre.
    StepSeconds(1.5f);  // their life and shrink: back in the pool, the slots free
    EXPECT_TRUE(PopUps(panel).empty());
    EXPECT_FALSE(panel->IsRightPositionSet() || panel->IsLeftPositionSet());
    // The mirror of the first hit: a figure on the left took the right slot, one on the right
    // takes the left.
    Tumblet::NeedHitAnnouncer.Raise({2.0f, 1.8f, 0.0f});  // a figure on the right: the left slot first
    StepSeconds(0.3f);
    ASSERT_EQ(PopUps(panel).size(), 1u);
    EXPECT_FLOAT_EQ(PopUps(panel).front()->AnchoredPosition().x, -280.0f);
}

TEST_F(UIAnnouncersTest, ACritPopUpFliesAwayFromTheFiguresSideAndFades) {
    UIAnnouncers* panel = Panel();
    // The figure's side decides the target: from x = 2 the pop-up flies to CritLeft at -320, from
    // x = -2 to CritRight at 320. Raised directly one after the other, both must appear.
    Tumblet::NeedCritAnnouncer.Raise({2.0f, 1.8f, 0.0f});
    Tumblet::NeedCritAnnouncer.Raise({-2.0f, 1.8f, 0.0f});  // no cooldown for crits
    StepSeconds(0.3f);
    std::vector<engine::RectTransform*> shown = PopUps(panel);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[0]->AnchoredPosition().x, -320.0f);
    EXPECT_FLOAT_EQ(shown[1]->AnchoredPosition().x, 320.0f);
    EXPECT_FLOAT_EQ(shown[0]->AnchoredPosition().y, 500.0f) << "no random shift by default";
    // At 0.6 s the half-second fade is over but the one-second life is not, so the pop-up is still
    // there and can be asked for its colour.
    StepSeconds(0.3f);
    EXPECT_NEAR(shown[0]->GetComponent<engine::Image>()->GetColor().a, 0.0f, 1e-4f);
}

TEST_F(UIAnnouncersTest,
       FinishPopUpsFlyToTheirPlacesWithoutRepeatingAPictureAndTheCompletedPictureBlocksHits) {
    UIAnnouncers* panel = Panel();
    // The start of a level makes all finish pictures available again. Each finish pop-up then uses
    // one up, which is why the count goes from 3 to 0.
    SceneArena::OnPlay.Raise();
    EXPECT_EQ(panel->UnusedFinishSprites(), 3u);
    Tumblet::NeedTumbletDestroyAnnouncer.Raise();
    sdk::SkeletonAnimation* completed = panel->completedAnnouncer.Get();
    // Just short of the half-second delay of the "completed" picture; the next 0.1 s takes the
    // time to 0.55 s, past it.
    StepSeconds(0.45f);
    EXPECT_FALSE(completed->GetGameObject()->ActiveSelf()) << "half a second after the break";
    StepSeconds(0.1f);  // 0.1, 0.2 and 0.3 s, each 0.2 s of flight
    std::vector<engine::RectTransform*> shown = PopUps(panel);
    ASSERT_EQ(shown.size(), 3u);
    // Being a set, it drops repeated names: three entries from three pop-ups mean that no picture
    // was used twice.
    std::set<std::string> pictures;
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FLOAT_EQ(shown[i]->AnchoredPosition().x, -300.0f + 300.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(shown[i]->AnchoredPosition().y, 400.0f);
        pictures.insert(shown[i]->GetComponent<engine::Image>()->GetSprite()->Name());
    }
    EXPECT_EQ(pictures.size(), 3u);
    EXPECT_EQ(panel->UnusedFinishSprites(), 0u);

    EXPECT_TRUE(completed->GetGameObject()->ActiveSelf()) << "the completed picture";
    EXPECT_TRUE(panel->IsHitCooldown());
    // Raised at 0.55 s, right after the "completed" picture came up, and refused. The next, at
    // 0.85 s, is accepted although the picture is still in its loop: the block is a short cooldown
    // and does not last as long as the picture.
    Tumblet::NeedHitAnnouncer.Raise({-2.0f, 1.8f, 0.0f});
    StepSeconds(0.3f);
    EXPECT_EQ(PopUps(panel).size(), 3u) << "the hit after the completed picture waits out a cooldown";
    Tumblet::NeedHitAnnouncer.Raise({-2.0f, 1.8f, 0.0f});
    StepSeconds(0.3f);
    // The three finish pop-ups and the new hit. The count relies on the finish ones still being
    // alive, so longer waits above would break it.
    EXPECT_EQ(PopUps(panel).size(), 4u);
    EXPECT_FALSE(completed->GetGameObject()->ActiveSelf()) << "gone at the end of its first loop";
}

TEST_F(UIAnnouncersTest, ListsWithoutPicturesOrFewerPicturesThanPlacesGiveNoPopUpButSaySo) {
    // Replaces the panel written by the constructor, before the first instance is made: no hit
    // pictures at all, and two finish pictures for three places.
    WritePanel(2, 3, "[]");
    UIAnnouncers* panel = Panel();
    lang::LogCapture log;
    SceneArena::OnPlay.Raise();
    Tumblet::NeedHitAnnouncer.Raise({-2.0f, 1.8f, 0.0f});
    Tumblet::NeedTumbletDestroyAnnouncer.Raise();
    StepSeconds(0.5f);
    // Also shows that the hit gave nothing, as it would have been a third pop-up. The first two
    // places are served, and only the one left without a picture is skipped.
    EXPECT_EQ(PopUps(panel).size(), 2u) << "two finish pictures for three places";
    EXPECT_GE(log.Count("the hit pop-ups have no pictures"), 1u);
    EXPECT_GE(log.Count("more finish places than finish pictures"), 1u);

    // Lets the pop-ups of the first half live out their time, so that an empty list afterwards
    // speaks for the switch alone.
    StepSeconds(2.0f);
    // Turned off while the panel is already open, so it is the events that must be ignored, not
    // the opening.
    UIAnnouncers::ShouldShow = false;
    Player::SetLevelValue(0);
    // The first OnPlay slid the word across to the other side. It is put back at its start, where
    // any new slide would move it away.
    panel->stage->SetAnchoredPosition({-1500.0f, 300.0f});
    SceneArena::OnPlay.Raise();
    Tumblet::NeedCritAnnouncer.Raise({2.0f, 1.8f, 0.0f});
    Tumblet::NeedTumbletDestroyAnnouncer.Raise();
    StepSeconds(1.0f);
    EXPECT_TRUE(PopUps(panel).empty());
    EXPECT_FLOAT_EQ(panel->stage->AnchoredPosition().x, -1500.0f) << "nothing starts while it is off";
}

}  // namespace
}  // namespace game
