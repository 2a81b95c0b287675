// The figure's face: the emotions follow each other with the skeleton's own durations, hits during an
// emotion start none, the idle face comes after a quiet while, the failure's events start their effects and
// its end starts the rise; a figure without a skeleton keeps its still pictures and rises at once.

#include <gtest/gtest.h>

#include <string>

#include "game/core/arena/Tumblet.h"
#include "game/core/arena/TumbletEmotions.h"
#include "game/core/effects/ParticleEffect.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "tests/game/core/arena/SmallWorld.h"

namespace game {
namespace {

// Each test calls Make to write a figure template, load it and instantiate it; root then points at
// that figure, and Shown reads it, so Shown may be called only after Make. The constructor writes
// the assets every figure shares: a face skeleton whose clip lengths give the tests their step
// times, and a tear effect.
class TumbletEmotionsTest : public testing::SmallWorldTest {
  protected:
    TumbletEmotionsTest() {
        Write({WeaponRecord("", R"("SizeMagazine": 1)")});
        Assets().Write("Game/Test/Dot.json",
                       R"({"$type": "Engine.Sprite", "shape": "circle", "radius": 8, "fill": "#FFFFFF"})");
        // A hit emotion lasts 0.7 s here: 0.3 s of hit_start, then 0.4 s of hit_finish. The fail
        // clip raises its tears event at 0.2 s and ends at 0.8 s. The step lengths in the tests
        // are chosen around these times, so changing a duration means changing them too.
        Assets().Write("Game/Test/Face.json", R"({"$type": "Sdk.SkeletonData",
            "bones": [{"name": "root"}, {"name": "face", "parent": "root"}],
            "slots": [{"name": "face", "bone": "face", "attachment": "face"}],
            "skins": {"default": {"face": {"face": {"sprite": "Game/Test/Dot"}}}},
            "events": {"tears": {}},
            "animations": {
                "appear": {"duration": 1.0}, "hit_start": {"duration": 0.3}, "hit_finish": {"duration": 0.4},
                "idle": {"duration": 1.0}, "escape": {"duration": 0.5},
                "fail": {"duration": 0.8, "events": [{"time": 0.2, "name": "tears"}]}}})");
        // The particle system does not play on awake, and it runs for 0.3 s. An effect started by
        // the event at 0.2 s is therefore still there when the failure test looks for it at 0.3 s.
        Assets().Write("Game/Test/Tear.json", R"({"$type": "Engine.GameObject", "components": [
            {"$type": "Game.ParticleEffect", "effect": {"ref": ".", "component": "Engine.ParticleSystem"}},
            {"$type": "Engine.ParticleSystem", "main": {"duration": 0.3, "playOnAwake": false}}]})");
    }

    /// A figure's face with the still pictures, the skeleton (unless `skeleton` is false) and a tear point.
    TumbletEmotions* Make(const std::string& type = "Game.TumbletEmotions", bool skeleton = true,
                          const std::string& extra = "") {
        std::string json = R"({"$type": "Engine.GameObject", "components": [{"$type": ")" + type + R"(",
            "tumbletBody": {"ref": "Body"}, "tumbletHead": {"ref": "Head"},)";
        // Without this field the face has no skeleton to drive, but the Skeleton child stays in
        // the template, inactive, so Shown("Skeleton") can be asked in both cases.
        if (skeleton)
            json += R"("tumbletSkeleton": {"ref": "Skeleton", "component": "Sdk.SkeletonAnimation"},)";
        // The extra text is placed after the built-in fields of the same component, so it has to
        // begin with a comma. Where it repeats a key, such as IDLE, the tests rely on the later
        // value being the one that counts.
        json += R"("APPEAR": "appear", "HIT_EMOTION_START": "hit_start", "HIT_EMOTION_FINISH": "hit_finish",
            "IDLE": "idle", "FAIL": "fail", "ESCAPE": "escape", "needIdleAnimation": true,
            "idleAnimationDelay": 1.0, "effects": [{"Name": "tears", "Transform": {"ref": "TearPoint"},
            "ParticleEffect": "Game/Test/Tear"}])" +
                extra + R"(}], "children": [{"name": "Body"}, {"name": "Head"}, {"name": "Ball"},
            {"name": "TearPoint", "transform": {"position": [0.3, 0.2]}},
            {"name": "Skeleton", "active": false, "components": [
                {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Game/Test/Face"}]}]})";
        Assets().Write("Game/Test/Figure.json", json);
        // One test may call Make several times, each time writing another figure to the same path.
        // Unused assets are dropped first, so that the load below reads the new JSON and not the
        // earlier template.
        engine::Resources::UnloadUnusedAssets();
        engine::GameObject* figure =
            engine::Object::Instantiate(engine::Resources::Load<engine::Template>("Game/Test/Figure").get());
        if (!figure) {
            ADD_FAILURE() << "the figure's template did not load";
            return nullptr;
        }
        root = figure;
        return figure->GetComponent<TumbletEmotions>();
    }
    // This reads the child's own active flag, so it tells what the face switched on or off and not
    // whether the parents are active.
    bool Shown(const char* child) const {
        return root->GetTransform()->Find(child)->GetGameObject()->ActiveSelf();
    }
    // The event is static and names no figure: a raise reaches whatever is subscribed at that
    // moment, which is why a test with several figures removes the old one first.
    static void Hit() { Tumblet::OnShellHit.Raise(); }

    engine::GameObject* root = nullptr;
};

TEST_F(TumbletEmotionsTest, EmotionsFollowEachOtherWithTheSkeletonsDurationsAndHitsDuringOneStartNone) {
    TumbletEmotions* face = Make();
    ASSERT_NE(face, nullptr);
    // Before the appear animation has started, a hit may not start an emotion.
    EXPECT_FALSE(face->IsHitEmotionAllow());
    face->PlayAppearAnimation();
    EXPECT_EQ(face->TrackerAnimation(), "appear");
    EXPECT_TRUE(Shown("Skeleton"));
    EXPECT_FALSE(Shown("Body"));
    EXPECT_TRUE(face->Tracker()->Loop());
    // The step is longer than the 1.0 s clip, so the hit below interrupts a loop that has already
    // wrapped once.
    StepSeconds(1.5f);  // the appear loop goes on

    Hit();
    EXPECT_EQ(face->TrackerAnimation(), "hit_start");
    EXPECT_TRUE(Shown("Body")) << "the still body under the animated head";
    EXPECT_FALSE(Shown("Head"));
    EXPECT_TRUE(Shown("Skeleton"));
    EXPECT_FALSE(face->IsHitEmotionAllow());
    // From here the times add up from the first hit: another hit at 0.2 s, the change to
    // hit_finish near 0.3 s, a third hit at 0.35 s. Both later hits leave the running animation
    // alone, yet each moves the start of the idle countdown.
    StepSeconds(0.2f);
    Hit();  // during the emotion: only the idle countdown restarts
    EXPECT_EQ(face->TrackerAnimation(), "hit_start");
    StepSeconds(0.15f);  // 0.35 s: the start (0.3 s) is over
    EXPECT_EQ(face->TrackerAnimation(), "hit_finish");
    Hit();
    EXPECT_EQ(face->TrackerAnimation(), "hit_finish");
    // This reaches 0.7 s, just where 0.3 s and 0.4 s add up, and the finish is still showing; the
    // next 0.1 s takes it past its end, and the still head returns.
    StepSeconds(0.35f);
    EXPECT_EQ(face->TrackerAnimation(), "hit_finish") << "0.4 s of it";
    StepSeconds(0.1f);
    EXPECT_FALSE(Shown("Skeleton"));
    EXPECT_TRUE(Shown("Head"));
    EXPECT_TRUE(face->IsHitEmotionAllow());

    // The clock now stands at 1.2 s. The last hit came at 0.35 s and the idle delay is 1.0 s, so
    // the idle face is due at 1.35 s: 0.15 s away, or about nine frames of 1/60 s.
    StepSeconds(0.4f);
    EXPECT_FALSE(Shown("Skeleton")) << "0.85 s after the last hit";
    int frames = 0;
    // The limit of 30 frames makes a face that never turns idle fail the checks below instead of
    // looping forever.
    while (face->TrackerAnimation() != "idle" && frames < 30) {
        StepFrame();
        ++frames;
    }
    EXPECT_NEAR(frames, 9, 2) << "a second after the last hit: the idle face";
    EXPECT_EQ(face->TrackerAnimation(), "idle");
    EXPECT_TRUE(Shown("Skeleton"));
    EXPECT_TRUE(Shown("Body")) << "the still body goes a frame later";
    StepFrame();
    EXPECT_FALSE(Shown("Body"));

    Hit();  // an emotion again, from the idle face
    EXPECT_EQ(face->TrackerAnimation(), "hit_start");
    EXPECT_TRUE(Shown("Body"));
    // Two frames are stepped because the idle face hides the body one frame late; a hiding still
    // pending would show up here.
    StepFrames(2);
    EXPECT_TRUE(Shown("Body")) << "the idle's late hiding does not take the body away from the emotion";
}

TEST_F(TumbletEmotionsTest, TheFailuresEventsStartTheirEffectsAndItsEndStartsTheEscapeAndTheRise) {
    TumbletEmotions* face = Make();
    face->PlayAppearAnimation();
    // The failure starts while hit_start is still running. Had the emotion's own sequence stayed
    // alive, it would switch to hit_finish at about 0.3 s, which is when the checks below look.
    Hit();
    int risen = 0;
    face->PlayFailAnimation([&] { ++risen; });
    EXPECT_EQ(face->TrackerAnimation(), "fail");
    EXPECT_FALSE(Shown("Body"));
    StepSeconds(0.3f);
    auto tears = engine::Object::FindObjectsOfType<ParticleEffect>();
    ASSERT_EQ(tears.size(), 1u) << "the tears event";
    EXPECT_EQ(tears.front()->GetTransform()->Parent(), root->GetTransform()->Find("TearPoint"));
    EXPECT_EQ(risen, 0);
    EXPECT_NE(face->TrackerAnimation(), "hit_finish") << "the hit emotion's end no longer follows";
    // 0.3 s and 0.55 s make 0.85 s, just past the 0.8 s fail clip: the escape starts and the
    // callback runs at the same point, without waiting for the escape to end.
    StepSeconds(0.55f);
    EXPECT_EQ(face->TrackerAnimation(), "escape");
    EXPECT_EQ(risen, 1);
    // Two seconds outlast both the 0.5 s escape clip and the 1.0 s idle delay, so a late idle face
    // or a second call of the callback would be caught.
    StepSeconds(2.0f);
    EXPECT_EQ(face->TrackerAnimation(), "escape") << "no idle face during the escape";
    EXPECT_EQ(risen, 1);
}

TEST_F(TumbletEmotionsTest, WithoutASkeletonOrAnIdleAnimationTheStillPicturesStay) {
    struct Case {
        bool skeleton;
        const char* extra;
    } cases[] = {{false, ""}, {true, R"(, "IDLE": "")"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skeleton);
        TumbletEmotions* face = Make("Game.TumbletEmotions", c.skeleton, c.extra);
        face->PlayAppearAnimation();
        if (!c.skeleton) {
            EXPECT_TRUE(Shown("Body"));
            EXPECT_EQ(face->Tracker(), nullptr);
        }
        Hit();
        if (c.skeleton) StepSeconds(0.8f);  // the emotion
        // Whichever case runs, this alone exceeds the 1.0 s idle delay. The skeleton case first
        // needs 0.8 s to let its 0.7 s emotion end.
        StepSeconds(1.2f);                  // the idle countdown
        EXPECT_TRUE(Shown("Body"));
        EXPECT_TRUE(Shown("Head"));
        EXPECT_FALSE(Shown("Skeleton"));
        EXPECT_TRUE(face->IsHitEmotionAllow()) << "the idle countdown brought the still head back";
        if (!c.skeleton) {
            Hit();  // allowed, but there is nothing to play
            EXPECT_TRUE(Shown("Head"));
            int risen = 0;
            face->PlayFailAnimation([&] { ++risen; });
            EXPECT_EQ(risen, 1) << "a figure without a skeleton rises at once";
        }
        // The figure is destroyed and a frame stepped before the next case, so that the next
        // static hit is not also heard by the old figure.
        engine::Object::Destroy(root);
        StepFrame();
    }
}

TEST_F(TumbletEmotionsTest, TheBallFigureGoesStraightToItsIdleFaceAndDropsItsBallWhenItFails) {
    TumbletEmotions* face =
        Make("Game.BriselEmotions", true, R"(, "HIT_EMOTION_FINISH": "", "ball": {"ref": "Ball"})");
    ASSERT_NE(dynamic_cast<BriselEmotions*>(face), nullptr);
    face->PlayAppearAnimation();
    Hit();
    // 0.35 s is only just past hit_start and far short of the 1.0 s idle delay, so an idle face
    // here came straight from the emotion and not from the countdown.
    StepSeconds(0.35f);
    EXPECT_EQ(face->TrackerAnimation(), "idle");
    // No frame is stepped before the check: the ball is hidden within the call itself.
    face->PlayFailAnimation({});
    EXPECT_FALSE(Shown("Ball"));
}

TEST_F(TumbletEmotionsTest, AHeadOnlyFigureBreaksWithItsHitFaceLoopingAndNoIdleFaceTakesItsPlace) {
    TumbletEmotions* face = Make("Game.TumbletEmotions", true, R"(, "isOnlyHeadAnimated": true)");
    face->PlayAppearAnimation();
    Hit();
    face->PlayDestroyAnimation();
    EXPECT_EQ(face->TrackerAnimation(), "hit_start");
    EXPECT_TRUE(face->Tracker()->Loop());
    EXPECT_FALSE(Shown("Body"));
    // This is longer than the idle delay and many times the 0.3 s clip, so it shows both that the
    // hit face keeps looping and that the countdown no longer replaces it.
    StepSeconds(2.0f);
    EXPECT_EQ(face->TrackerAnimation(), "hit_start");
    EXPECT_TRUE(Shown("Skeleton"));
}

}  // namespace
}  // namespace game
