// Pooled effects, the obstacles' hit particles, the shake and the announcer series: where an effect stays or
// follows, that it goes back to its pool, the shake's return to where it started, and the series' picks.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolManager.h"
#include "framework/scheduling/Sheduler.h"
#include "game/core/arena/ArenaTypes.h"
#include "game/core/effects/Announcer.h"
#include "game/core/effects/AnnouncerPlayer.h"
#include "game/core/effects/AutoplayEffect.h"
#include "game/core/effects/EffectPlayer.h"
#include "game/core/effects/ObstacleEffect.h"
#include "game/core/effects/ParticleEffect.h"
#include "game/core/effects/Shake.h"
#include "legacy_ui/Registration.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Log.h"
#include "platform/sdk/Registration.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

// Gives each test two effect templates on disk and the lookups to load them and count their pool.
// The tests drive time by stepping frames at 60 a second, so every duration in the templates has
// to be read in frames: 0.5 s is 30 of them.
class EffectsTest : public testing::GameTest {
  protected:
    EffectsTest() {
        // Registered before a template is loaded, because the JSON names its components by their
        // registered type names.
        sdk::RegisterTypes();
        legacy_ui::RegisterTypes();
        RegisterArenaTypes();
        framework::Sheduler::Init();
        // A single burst of 5 at time 0 and no steady rate, for half a second. With playOnAwake
        // off, the system runs only if the effect component plays it.
        Assets().Write("Game/Test/Spark.json", R"({"$type": "Engine.GameObject", "components": [
            {"$type": "Game.ParticleEffect", "effect": {"ref": ".", "component": "Engine.ParticleSystem"}},
            {"$type": "Engine.ParticleSystem", "main": {"duration": 0.5, "looping": false, "playOnAwake": false},
             "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]}}]})");
        // The curve is a straight line from 0 to 10, so a share s of health gives 10 x s parts.
        // The child's burst of 50 is well above that highest value, which makes the particle limit
        // the thing that decides how many come out.
        Assets().Write("Game/Test/Chips.json", R"({"$type": "Engine.GameObject", "components": [
            {"$type": "Game.ObstacleEffect", "effect": {"ref": ".", "component": "Engine.ParticleSystem"},
             "partsEffect": {"ref": "Parts", "component": "Engine.ParticleSystem"},
             "hitCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 10, "outTangent": 10},
                                   {"time": 1, "value": 10, "inTangent": 10, "outTangent": 10}]}},
            {"$type": "Engine.ParticleSystem", "main": {"duration": 0.4, "playOnAwake": false}}],
            "children": [{"name": "Parts", "components": [{"$type": "Engine.ParticleSystem",
                "main": {"duration": 0.4, "playOnAwake": false, "maxParticles": 100},
                "emission": {"enabled": true, "rateOverTime": 0, "bursts": [{"time": 0, "count": 50}]}}]}]})");
    }

    static std::shared_ptr<engine::Template> Load(const char* path) {
        return engine::Resources::Load<engine::Template>(path);
    }
    // The name is what tells sprites apart in the announcer tests; the small texture is there only
    // because a sprite is made from one.
    static std::shared_ptr<engine::Sprite> MakeSprite(const char* name) {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
        sprite->SetName(name);
        return sprite;
    }
    static int Idle(const std::shared_ptr<engine::Template>& effect) {
        return framework::PoolManager::Instance()->PoolForObject(effect)->GetObjectsCount();
    }
};

// Plays one template twice, with and without a parent, so the two differ only in whether something
// carries them along.
TEST_F(EffectsTest, AnEffectWithAParentFollowsItOneWithoutStaysAndBothGoBackToTheirPool) {
    auto spark = Load("Game/Test/Spark");
    ASSERT_NE(spark, nullptr);
    engine::GameObject* figure = engine::GameObject::Create("Figure");
    figure->GetTransform()->SetPosition({1.0f, 2.0f, 0.0f});
    // The effect starts exactly where the figure stands, so its first position says nothing about
    // following. Only the figure's later move does.
    Effect* followed = EffectPlayer::Play(spark, {1.0f, 2.0f, 0.0f}, figure->GetTransform());
    Effect* left = EffectPlayer::Play(spark, {-3.0f, 0.5f, 0.0f});
    ASSERT_NE(followed, nullptr);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(followed, left);
    // About 0.08 s, well inside the half second, so both effects are still playing when the figure
    // moves.
    StepFrames(5);
    figure->GetTransform()->SetPosition({4.0f, -1.0f, 0.0f});
    StepFrame();
    EXPECT_EQ(followed->GetTransform()->Position(), (engine::Vector3{4.0f, -1.0f, 0.0f}));
    EXPECT_EQ(left->GetTransform()->Position(), (engine::Vector3{-3.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(left->GetGameObject()->ActiveSelf());

    // With the 6 frames before, this makes 36 frames or 0.6 s.
    StepFrames(30);  // past the system's half a second
    EXPECT_FALSE(left->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(followed->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Idle(spark), 2);
    // Either of the two instances will do, as the order in which the pool hands them out is not
    // part of the rule.
    Effect* again = EffectPlayer::Play(spark, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(again == left || again == followed) << "a played effect is reused, not made anew";
    // A null template gives a null effect, so callers must be ready for that result.
    EXPECT_EQ(EffectPlayer::Play(nullptr, {0.0f, 0.0f, 0.0f}), nullptr);
}

TEST_F(EffectsTest, AnObstacleHitThrowsAsManyPartsAsItsCurveSaysForTheShareOfHealthItTook) {
    auto chips = Load("Game/Test/Chips");
    ASSERT_NE(chips, nullptr);
    // Ten times the share, rounded to the nearest whole number with halves to even: 0.25 gives 2.5
    // and so 2, 0.35 gives 3.5 and so 4. Rounding halves up would give 3 and 5 for 2.5 and 4.5,
    // and these cases would catch it.
    struct Case {
        float share;
        int parts;
    } cases[] = {{0.0f, 0}, {0.25f, 2}, {0.35f, 4}, {0.45f, 4}, {1.0f, 10}};  // 2.5 and 4.5 go to even
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        // The share goes in through the callback, which has run by the time Play returns: the
        // limit is read right below, before any frame. It has to be in place by the time the burst
        // at time 0 comes out.
        Effect* played = EffectPlayer::Play(chips, {0.0f, 0.0f, 0.0f}, nullptr, [&](Effect& e) {
            dynamic_cast<ObstacleEffect&>(e).SetMaxParticlesPartEffect(c.share);
        });
        ASSERT_NE(played, nullptr);
        auto* parts = dynamic_cast<ObstacleEffect*>(played)->partsEffect.Get();
        EXPECT_EQ(parts->Main().maxParticles, c.parts);
        // Two frames are enough for the burst and far short of the 0.4 s the system lasts.
        StepFrames(2);
        EXPECT_EQ(parts->ParticleCount(), c.parts) << "the burst of 50 is cut to the count";
        // Ended by hand, so the next share does not wait for this effect to run out.
        dynamic_cast<ParticleEffect*>(played)->StopEffect();
    }
}

TEST_F(EffectsTest, AnAutoplayEffectPlaysACopyUnderItsObjectWhenItStarts) {
    // A bare particle system with no effect component, and playOnAwake is off. Particles can
    // appear only if AutoplayEffect starts the system itself.
    Assets().Write("Game/Test/Puff.json", R"({"$type": "Engine.GameObject", "components": [
        {"$type": "Engine.ParticleSystem", "main": {"duration": 1, "playOnAwake": false},
         "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 3}]}}]})");
    engine::GameObject* group = engine::GameObject::Create("Group");
    // Switched off while the component is added, so the effect field is filled before activation
    // lets the component start.
    group->SetActive(false);
    group->AddComponent<AutoplayEffect>()->effect = Load("Game/Test/Puff");
    group->SetActive(true);
    StepFrames(2);
    auto* system = group->GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    // The system has to sit on another object than the group, which shows that a copy was put
    // under it.
    EXPECT_NE(system->GetGameObject(), group);
    EXPECT_GT(system->ParticleCount(), 0);
}

class ShakeTest : public EffectsTest {
  protected:
    engine::Transform* Camera() {
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        // Away from the origin on all three axes, so a shake that ended at zero instead of at its
        // start would be noticed.
        camera->GetTransform()->SetLocalPosition({0.5f, -1.0f, -10.0f});
        return camera->GetTransform();
    }
};

// Runs one curve that fades to 0 and one that is still at full strength at its end. The second
// would leave the camera displaced if the shake relied on its curve to bring it home.
TEST_F(ShakeTest, AShakeMovesWithinItsMagnitudeAndEndsWhereItStartedWhateverItsCurve) {
    const engine::Vector3 start{0.5f, -1.0f, -10.0f};
    for (float last : {0.0f, 1.0f}) {
        SCOPED_TRACE(last);
        engine::Transform* camera = Camera();
        engine::AnimationCurve curve({engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, last)});
        std::shared_ptr<Shake> shake = Shake::Play(camera, 0.5f, 0.3f, curve);
        bool moved = false;
        // 20 frames are 0.33 s of the 0.5 s shake, so each sample is taken while it runs.
        for (int i = 0; i < 20; ++i) {
            StepFrame();
            engine::Vector3 offset = camera->LocalPosition() - start;
            EXPECT_LE(offset.Magnitude(), 0.3f + 1e-4f);
            EXPECT_FLOAT_EQ(offset.z, 0.0f);
            // Without this a shake that never moved anything would pass the limits above.
            if (offset.Magnitude() > 0.01f) moved = true;
        }
        EXPECT_TRUE(moved);
        // 40 frames in all, or 0.67 s, so the shake has run out by itself without a call to Stop.
        StepFrames(20);
        EXPECT_FALSE(shake->IsRunning());
        EXPECT_EQ(camera->LocalPosition(), start);
    }
}

TEST_F(ShakeTest, AStoppedShakeLeavesItsTransformWhereItStartedAndMovesItNoMore) {
    engine::Transform* camera = Camera();
    std::shared_ptr<Shake> shake =
        Shake::Play(camera, 5.0f, 0.4f, engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    StepFrames(10);
    // Makes sure the camera is displaced at this moment; otherwise the return checked below would
    // prove nothing.
    ASSERT_NE(camera->LocalPosition(), (engine::Vector3{0.5f, -1.0f, -10.0f}));
    shake->Stop();
    // Read with no frame in between: Stop itself puts the transform back. The ten frames after it
    // show that no later step moves it again.
    EXPECT_EQ(camera->LocalPosition(), (engine::Vector3{0.5f, -1.0f, -10.0f}));
    StepFrames(10);
    EXPECT_EQ(camera->LocalPosition(), (engine::Vector3{0.5f, -1.0f, -10.0f}));
    shake->Stop();  // once more: nothing
    EXPECT_EQ(camera->LocalPosition(), (engine::Vector3{0.5f, -1.0f, -10.0f}));
}

// The points lie on the edge, not inside the disc, and in the plane z = 0. That is also why the
// offsets of a shake keep z unchanged.
TEST_F(ShakeTest, RandomUnitCirclePointsLieOnTheCircle) {
    for (int i = 0; i < 20; ++i) {
        engine::Vector3 p = Shake::RandomUnitCircle();
        EXPECT_NEAR(p.Magnitude(), 1.0f, 1e-5f);
        EXPECT_EQ(p.z, 0.0f);
    }
}

class AnnouncerPlayerTest : public EffectsTest {
  protected:
    // Three sprites but only two places, so the two lists wrap at different lengths. Start and
    // finish with the same index belong together: each flight goes straight up by 3 units at its
    // own x.
    AnnouncerPlayer* MakePlayer(int count, bool random) {
        engine::GameObject* object = engine::GameObject::Create("Announcers");
        auto* player = object->AddComponent<AnnouncerPlayer>();
        player->count = count;
        player->isRandomSprites = random;
        player->lifeTime = 0.5f;
        player->delayBetween = 0.1f;
        player->spriteList = {MakeSprite("A"), MakeSprite("B"), MakeSprite("C")};
        player->startPositions = {{-2.0f, 0.0f}, {2.0f, 0.0f}};
        player->finishPositions = {{-2.0f, 3.0f}, {2.0f, 3.0f}};
        player->moveCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        return player;
    }
    /// The sprite names of the announcers shown, in the order they appeared.
    std::vector<std::string> Watch(AnnouncerPlayer* player, int frames) {
        std::vector<std::string> shown;
        // Holds the announcers already counted and still active, so one flight is listed once
        // however many frames it lasts.
        std::set<const Announcer*> seen;
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            for (Announcer* a : engine::Object::FindObjectsOfType<Announcer>()) {
                if (seen.count(a)) continue;
                seen.insert(a);
                // New announcers come 0.1 s or 6 frames apart, so a frame finds one at most and
                // the list keeps the order of appearance.
                shown.push_back(a->GetSpriteRenderer()->GetSprite()->Name());
            }
            // Pooled announcers come back: a returned one may show again.
            for (auto it = seen.begin(); it != seen.end();)
                it = (*it)->GetGameObject()->ActiveSelf() ? std::next(it) : seen.erase(it);
        }
        (void)player;
        return shown;
    }
};

TEST_F(AnnouncerPlayerTest, ARandomSeriesOfFiveFromThreeSpritesShowsEverySpriteOnceBeforeAnyRepeats) {
    // The picks are random, so a single round could come out right by chance.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        AnnouncerPlayer* player = MakePlayer(5, true);
        player->Play(0.0f, nullptr, nullptr);
        // Two seconds, while the fifth announcer is due after about 0.4 s and flies for 0.5 s.
        std::vector<std::string> shown = Watch(player, 120);
        ASSERT_EQ(shown.size(), 5u);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + 3).size(), 3u);
        // The fourth and fifth belong to the second pass over the sprites and so must differ from
        // each other. Nothing is asked about the third against the fourth.
        EXPECT_NE(shown[3], shown[4]);
        engine::Object::Destroy(player->GetGameObject());
    }
}

TEST_F(AnnouncerPlayerTest, AnOrderedSeriesTakesSpritesAndPlacesInTurnFliesToItsFinishAndGoesBack) {
    AnnouncerPlayer* player = MakePlayer(4, false);
    player->Play(0.2f, nullptr, nullptr);
    // 14 frames are 0.23 s: past the delay of 0.2 s, but before the second announcer at 0.3 s, so
    // exactly one is live.
    StepFrames(14);  // the delay
    std::vector<Announcer*> live = engine::Object::FindObjectsOfType<Announcer>();
    ASSERT_EQ(live.size(), 1u);
    Announcer* first = live.front();
    EXPECT_EQ(first->GetSpriteRenderer()->GetSprite()->Name(), "A");
    EXPECT_NEAR(first->GetTransform()->Position().x, -2.0f, 1e-4f);
    // Some two frames into a half-second flight of 3 units it has climbed about 0.2.
    EXPECT_LT(first->GetTransform()->Position().y, 0.5f);
    std::vector<std::string> shown = Watch(player, 40);  // the first one again, as it is new to the watch
    // Four announcers from three sprites, so the last one wraps round to the first sprite.
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C", "A"}));
    StepFrames(60);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Announcer>().empty())
        << "every announcer is back in its pool";
}

TEST_F(AnnouncerPlayerTest, GivenObjectsAreFlownBetweenAndASeriesWithoutSpritesShowsNothingToSee) {
    AnnouncerPlayer* player = MakePlayer(1, true);
    engine::GameObject* from = engine::GameObject::Create("From");
    engine::GameObject* to = engine::GameObject::Create("To");
    // Both objects stand at z = 4, so the check for z = 0 below can fail if their depth is taken
    // over.
    from->GetTransform()->SetPosition({1.0f, 1.0f, 4.0f});
    to->GetTransform()->SetPosition({3.0f, 5.0f, 4.0f});
    player->lifeTime = 1.0f;
    player->Play(0.0f, from->GetTransform(), to->GetTransform());
    // At 58 of 60 frames a linear flight from (1, 1) to (3, 5) is near (2.93, 4.87), which the
    // tolerances allow for.
    StepFrames(58);  // near the end of its second
    std::vector<Announcer*> live = engine::Object::FindObjectsOfType<Announcer>();
    ASSERT_EQ(live.size(), 1u);
    engine::Vector3 at = live.front()->GetTransform()->Position();
    EXPECT_NEAR(at.x, 3.0f, 0.1f);
    EXPECT_NEAR(at.y, 5.0f, 0.2f);
    EXPECT_EQ(at.z, 0.0f) << "announcers fly in the plane z = 0";
    // Takes the flight past its full second, so the announcer found further down belongs to the
    // next series.
    StepFrames(10);

    // With no sprites the series still runs: one announcer appears with a null sprite, and the log
    // says why.
    player->spriteList.clear();
    lang::LogCapture log;
    player->Play(0.0f, nullptr, nullptr);
    StepFrames(3);
    live = engine::Object::FindObjectsOfType<Announcer>();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live.front()->GetSpriteRenderer()->GetSprite(), nullptr);
    EXPECT_GE(log.Count("a series needs sprites"), 1u);
}

}  // namespace
}  // namespace game
