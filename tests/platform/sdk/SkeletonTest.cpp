/*
 * Checks how skeletons are posed and animated, without drawing anything: tracks, queues, mixing,
 * events, skins, material names and draw parts, and the parsing and loading of the JSON behind
 * them. Most tests put a SkeletonAnimation on a game object, start entries through its
 * AnimationState, step the engine in fixed frames and then read the bones and slots or the
 * handlers' counts. Stepping matters, because a pose follows its tracks when a frame runs and not
 * at the moment a track is changed. The SkeletonPose and SkeletonDataParse tests work on the
 * classes directly, with no engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/sdk/skeletal/AnimationState.h"
#include "platform/sdk/skeletal/Skeleton.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonData.h"
#include "platform/sdk/skeletal/SkeletonRenderSeparator.h"
#include "tests/platform/engine/AssetsFolder.h"
#include "tests/platform/engine/TemporaryDirectory.h"

using sdk::TrackEntry;

namespace {

// An eighth of a second is exact in binary, so four frames make exactly 0.5 s and eight make 1 s.
// Frames therefore land right on the keys and ends of the animations, and times can be compared
// without a tolerance.
constexpr float kFrame = 0.125f;

// A small figure: legs on the root, a body with an arm and a skull (carrying the head) above it.
constexpr const char* kHero = R"({
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "body", "x": 1 },
    { "name": "skull", "parent": "body", "y": 1 }
  ],
  "slots": [
    { "name": "legs", "bone": "root", "attachment": "legs" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "arm", "bone": "arm", "attachment": "arm" },
    { "name": "head", "bone": "skull", "attachment": "head" }
  ],
  "skins": {
    "default": {
      "legs": { "legs": { "sprite": "Hero/legs" } },
      "body": { "body": { "sprite": "Hero/body", "material": "Hero" } },
      "arm": { "arm": { "sprite": "Hero/arm", "x": 0.5 } },
      "head": { "head": { "sprite": "Hero/head" }, "blink": { "sprite": "Hero/blink" } }
    },
    "gold": { "body": { "body": { "sprite": "Gold/body", "material": "Gold" } } }
  },
  "events": { "fire": { "int": 1, "string": "bang" } },
  "mix": { "pairs": [ { "from": "idle", "to": "wave", "duration": 0.5 } ] },
  "animations": {
    "shot": { "duration": 0.5,
              "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 30 } ] } },
              "events": [ { "time": 0.3, "name": "fire", "int": 7 } ] },
    "idle": { "duration": 1,
              "bones": { "body": { "translate": [ { "time": 0 }, { "time": 0.5, "y": 0.2 }, { "time": 1 } ] } },
              "slots": { "head": { "attachment": [ { "time": 0.5, "name": "blink" }, { "time": 0.75, "name": "head" } ] } } },
    "aim": { "duration": 1, "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "wave": { "duration": 1, "bones": { "arm": { "rotate": [ { "time": 0, "angle": 40 } ] } } }
  }
})";

// Shares only the "root" bone name with the hero, so it shows whether new data replaced the old.
// The animation gives no duration and therefore lasts to its last key, 0.5 s. The first scale key
// gives no x and counts as 1.
constexpr const char* kPlain = R"({
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "blob", "bone": "root", "attachment": "blob" } ],
  "skins": { "default": { "blob": { "blob": { "sprite": "Blob" } } } },
  "animations": { "wobble": { "bones": { "root": { "scale": [ { "time": 0 }, { "time": 0.5, "x": 2 } ] } } } }
})";

// Throws with the parser's own reason, so a slip in a test's JSON fails at once and not later as a
// null pointer.
std::shared_ptr<sdk::SkeletonData> Parse(const char* json, const char* name) {
    std::string error;
    auto data = sdk::SkeletonData::Parse(json, name, error);
    if (!data) throw std::runtime_error(std::string(name) + ": " + error);
    return data;
}

class SkeletonTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    // The data has to be set before Initialize, which builds the skeleton from it. No animation
    // name is given, so the tracks start empty and each test chooses its own entries.
    sdk::SkeletonAnimation* MakeHero(const std::string& name = "Hero") {
        auto* animation = engine::GameObject::Create(name)->AddComponent<sdk::SkeletonAnimation>();
        animation->skeletonData = hero;
        animation->Initialize();
        return animation;
    }
    std::shared_ptr<sdk::SkeletonData> hero = Parse(kHero, "Hero");
};

// Counts an entry's events.
struct Counts {
    int start = 0, complete = 0, end = 0;
    // The handlers keep a pointer to this object, so it must not be copied or moved once it
    // watches an entry.
    void Watch(TrackEntry& e) {
        e.OnStart() += [this](TrackEntry&) { ++start; };
        e.OnComplete() += [this](TrackEntry&) { ++complete; };
        e.OnEnd() += [this](TrackEntry&) { ++end; };
    }
};

/// A shot, with the idle queued after it, both watched.
struct ShotThenIdle {
    sdk::SkeletonAnimation* figure;
    std::shared_ptr<TrackEntry> shot, idle;
    Counts shotCounts, idleCounts;
    // Members are initialised in the order they are declared, so the shot is set before the idle
    // is queued. The other way round, SetAnimation would drop the queued idle. The shot is watched
    // only after it was set, so its start may go uncounted; the tests read its completions and
    // ends.
    explicit ShotThenIdle(sdk::SkeletonAnimation* f)
        : figure(f),
          shot(f->GetAnimationState().SetAnimation(0, "shot", false)),
          idle(f->GetAnimationState().AddAnimation(0, "idle", true, 0.0f)) {
        shotCounts.Watch(*shot);
        idleCounts.Watch(*idle);
    }
};

TEST_F(SkeletonTest, AQueuedAnimationStartsWhenTheFirstCompletes) {
    ShotThenIdle q(MakeHero());
    // Bound by reference, because the handlers count into q itself and a copy would stay at zero.
    auto& [figure, shot, idle, shotCounts, idleCounts] = q;
    auto& state = figure->GetAnimationState();

    StepFrames(3, kFrame);
    EXPECT_EQ(state.GetCurrent(0), shot);
    EXPECT_EQ(shotCounts.complete, 0);
    EXPECT_EQ(idleCounts.start, 0);

    // The mix table has no pair from "shot" to "idle", so nothing blends here: in this one frame
    // the shot completes and ends, and the idle starts at time 0.
    StepFrame(kFrame);  // 0.5 s: the shot's end
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_EQ(shotCounts.complete, 1);
    EXPECT_EQ(shotCounts.end, 1);
    EXPECT_EQ(idleCounts.start, 1);
    EXPECT_FLOAT_EQ(idle->TrackTime(), 0.0f);

    // Sixteen frames are 2 s, two rounds of the one-second idle. A looping entry completes on each
    // round but does not end while it is current.
    StepFrames(16, kFrame);  // two loops of the idle
    EXPECT_EQ(shotCounts.complete, 1) << "the first entry completes once";
    EXPECT_EQ(idleCounts.complete, 2);
    EXPECT_EQ(idleCounts.end, 0);
    EXPECT_EQ(idleCounts.start, 1);
}

TEST_F(SkeletonTest, AUserEventFiresAtItsTimeOnEveryLoop) {
    auto* figure = MakeHero();
    auto& state = figure->GetAnimationState();
    std::vector<float> times;
    int stateEvents = 0;
    auto shot = state.SetAnimation(0, "shot", true);
    // The key overrides the event's int, 7 in place of 1, but gives no string, so the default
    // "bang" comes through.
    shot->OnEvent() += [&](TrackEntry& e, const sdk::SkeletonEvent& ev) {
        EXPECT_EQ(&e, shot.get());
        EXPECT_EQ(ev.Name(), "fire");
        EXPECT_EQ(ev.intValue, 7) << "the key's value";
        EXPECT_EQ(ev.stringValue, "bang") << "the event's default";
        EXPECT_FLOAT_EQ(ev.time, 0.3f);
        times.push_back(engine::Time::ScaledTime());
    };
    auto subscription =
        state.OnEvent().Subscribe([&](TrackEntry&, const sdk::SkeletonEvent&) { ++stateEvents; });
    StepFrames(12, kFrame);
    // 0.3, 0.8 and 1.3 s fall in the frames ending at 0.375, 0.875 and 1.375 s.
    EXPECT_EQ(times, (std::vector<float>{0.375f, 0.875f, 1.375f}));
    EXPECT_EQ(stateEvents, 3);
    // The entry's own handler stays on. The shot fires once more at 1.8 s, within the next four
    // frames, so the fourth time recorded shows that there was an event for the released
    // subscription to miss.
    subscription.Reset();
    StepFrames(4, kFrame);
    EXPECT_EQ(stateEvents, 3) << "a released subscription hears nothing";
    EXPECT_EQ(times.size(), 4u);
}

TEST_F(SkeletonTest, ScrubbingTheTrackTimePosesTheBones) {
    auto* figure = MakeHero();
    auto aim = figure->GetAnimationState().SetAnimation(1, "aim", false);
    aim->SetTimeScale(0.0f);  // held where it is put, as an aim is
    Counts counts;
    counts.Watch(*aim);
    // Pairs of track time and arm angle, on a straight line from 0 to 90 degrees over one second:
    // 0.25 s gives 22.5. The animation does not loop, so 3 s holds the pose of its end.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 0.0f},  {0.1f, 9.0f},  {0.25f, 22.5f},
                                                        {0.5f, 45.0f}, {1.0f, 90.0f}, {3.0f, 90.0f}};
    for (const auto& [time, angle] : cases) {
        SCOPED_TRACE(time);
        // Setting the time moves the track; the bones follow in the frame stepped next.
        aim->SetTrackTime(time);
        StepFrame(kFrame);
        sdk::Bone* arm = figure->GetSkeleton()->FindBone("arm");
        EXPECT_NEAR(arm->rotation, angle, 1e-4f);
        EXPECT_NEAR(arm->WorldRotation(), angle, 1e-3f);
        // The arm's origin is the body's (0, 1) plus (1, 0). Turning the arm swings what hangs on
        // it but leaves this point alone.
        EXPECT_NEAR(arm->WorldX(), 1.0f, 1e-5f);
        EXPECT_NEAR(arm->WorldY(), 1.0f, 1e-5f);
        // The arm's sprite sits 0.5 along the arm.
        const float rad = angle * 3.14159265f / 180.0f;
        // Without this flag the test would pass if the pose held no arm at all.
        bool found = false;
        for (const auto& pose : figure->WorldPose()) {
            if (pose.slot->Name() != "arm") continue;
            found = true;
            EXPECT_NEAR(pose.transform.GetPosition().x, 1.0f + 0.5f * std::cos(rad), 1e-4f);
            EXPECT_NEAR(pose.transform.GetPosition().y, 1.0f + 0.5f * std::sin(rad), 1e-4f);
        }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(counts.complete, 0) << "scrubbing passes no completions";
    // This is read from the track time as it stands, so it turns false again as soon as the time
    // is set back, with no frame in between.
    EXPECT_TRUE(aim->IsComplete());
    aim->SetTrackTime(0.5f);
    EXPECT_FALSE(aim->IsComplete()) << "scrubbed back before its end";
}

TEST_F(SkeletonTest, MixingBlendsFromTheOldPoseAndEndsTheOldEntryAfterwards) {
    auto* figure = MakeHero();
    auto& state = figure->GetAnimationState();
    auto idle = state.SetAnimation(0, "idle", true);
    Counts idleCounts;
    idleCounts.Watch(*idle);
    StepFrame(kFrame);
    auto wave = state.SetAnimation(0, "wave", true);
    EXPECT_FLOAT_EQ(wave->MixDuration(), 0.5f) << "from the data's pair";
    // Two frames are 0.25 s of the 0.5 s mix. The idle has no keys for the arm, so the arm blends
    // from its setup angle 0 towards the wave's constant 40 and stands at 20.
    StepFrames(2, kFrame);
    auto* skeleton = figure->GetSkeleton();
    EXPECT_NEAR(wave->MixFraction(), 0.5f, 1e-6f);
    EXPECT_NEAR(skeleton->FindBone("arm")->rotation, 20.0f, 1e-4f) << "half way from the setup angle to 40";
    // The idle goes on while it blends out (0.375 s in: y 1.15) and its bone blends back to the setup pose.
    EXPECT_NEAR(skeleton->FindBone("body")->y, (1.15f + 1.0f) / 2.0f, 1e-4f);
    EXPECT_EQ(idleCounts.end, 0);
    // The third frame brings the mix to 0.375 s of 0.5, so the idle is still blending out. The
    // fourth completes the mix, and only then does the idle end and the body return fully to its
    // setup height.
    StepFrame(kFrame);
    EXPECT_EQ(idleCounts.end, 0);
    StepFrame(kFrame);
    EXPECT_EQ(idleCounts.end, 1);
    EXPECT_NEAR(skeleton->FindBone("arm")->rotation, 40.0f, 1e-4f);
    EXPECT_NEAR(skeleton->FindBone("body")->y, 1.0f, 1e-5f);
}

TEST_F(SkeletonTest, WhatAnEndedEntryKeyedReturnsToTheSetupPose) {
    auto* figure = MakeHero();
    auto& state = figure->GetAnimationState();
    state.SetAnimation(0, "idle", true);
    // The body is on its way down from 0.2 at 0.5 s to 0 at 1 s, so it stands 0.15 above its setup
    // height of 1. The head shows "blink" from 0.5 s to 0.75 s.
    StepFrames(5, kFrame);  // 0.625 s: body raised, head blinking
    auto* skeleton = figure->GetSkeleton();
    EXPECT_GT(skeleton->FindBone("body")->y, 1.1f);
    EXPECT_EQ(skeleton->FindSlot("head")->AttachmentName(), "blink");
    // The track is empty at once, but the bones and slots go back to the setup pose in the next
    // frame.
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    StepFrame(kFrame);
    EXPECT_NEAR(skeleton->FindBone("body")->y, 1.0f, 1e-6f);
    EXPECT_EQ(skeleton->FindSlot("head")->AttachmentName(), "head");
    EXPECT_EQ(skeleton->FindSlot("head")->Attachment()->sprite, "Hero/head");
}

TEST_F(SkeletonTest, AttachmentKeysSwitchWhatASlotShows) {
    auto* figure = MakeHero();
    figure->GetAnimationState().SetAnimation(0, "idle", true);
    // Frame numbers count from the start, and the loop steps the difference. A key takes effect in
    // the frame that reaches its time: frame 4 is 0.5 s, frame 6 is 0.75 s, and frame 12 is 1.5 s,
    // the blink key of the second round.
    const std::vector<std::pair<int, const char*>> frames = {{3, "head"}, {4, "blink"}, {5, "blink"},
                                                             {6, "head"}, {8, "head"},  {12, "blink"}};
    int at = 0;
    for (const auto& [frame, attachment] : frames) {
        StepFrames(frame - at, kFrame);
        at = frame;
        SCOPED_TRACE(frame);
        EXPECT_EQ(figure->GetSkeleton()->FindSlot("head")->AttachmentName(), attachment);
    }
}

struct Listener {
    int calls = 0;
    void OnceOnly(TrackEntry& entry) {
        ++calls;
        // A new delegate built from the same object and method matches the one that was added, so
        // a handler can be removed without keeping the original.
        entry.OnComplete() -= lang::Delegate<void(TrackEntry&)>(this, &Listener::OnceOnly);
    }
};

TEST_F(SkeletonTest, AHandlerCanRemoveItselfWhileRunning) {
    auto* figure = MakeHero();
    auto shot = figure->GetAnimationState().SetAnimation(0, "shot", true);
    Listener listener;
    shot->OnComplete() += lang::Delegate<void(TrackEntry&)>(&listener, &Listener::OnceOnly);
    int all = 0;
    // Added after the handler that removes itself, so it would miss a call if that removal upset
    // the list being run.
    shot->OnComplete() += [&](TrackEntry&) { ++all; };
    // Two seconds are four rounds of the half-second shot: the first handler hears one completion
    // and the second hears all four.
    StepFrames(16, kFrame);  // four loops
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(all, 4);
}

TEST_F(SkeletonTest, SettingAnAnimationDropsTheQueueWithoutEvents) {
    ShotThenIdle q(MakeHero());
    auto& [figure, shot, idle, shotCounts, idleCounts] = q;
    auto& state = figure->GetAnimationState();
    StepFrame(kFrame);
    auto aim = state.SetAnimation(0, "aim", false);
    // One second more goes well past 0.5 s, when the shot would have handed over to the idle. The
    // aim has then reached its own end, but it stays current because nothing follows it.
    StepFrames(8, kFrame);
    EXPECT_EQ(state.GetCurrent(0), aim);
    EXPECT_EQ(shotCounts.end, 1);
    EXPECT_EQ(shotCounts.complete, 0);
    EXPECT_EQ(idleCounts.start + idleCounts.complete + idleCounts.end, 0) << "a dropped entry never started";
}

TEST_F(SkeletonTest, DelaysCountFromTheCompletionBefore) {
    struct Case {
        const char* name;
        bool afterShot;
        float delay;
        float startsAt;
    };
    // Start times count from the moment the idle is queued. On an empty track the delay counts
    // from there; behind the shot it counts from the shot's end, so 0.5 s plus 0.25 s gives 0.75
    // s.
    const std::vector<Case> cases = {
        {"empty track, no delay", false, 0.0f, 0.0f},
        {"empty track, delay", false, 0.25f, 0.25f},
        {"after the shot", true, 0.0f, 0.5f},
        {"after the shot, delay", true, 0.25f, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* figure = MakeHero(c.name);
        auto& state = figure->GetAnimationState();
        if (c.afterShot) state.SetAnimation(0, "shot", false);
        // A negative value stands for "not heard", so an idle that did not start cannot pass for
        // one that started at 0.
        float startedAt = -1.0f;
        // The engine's clock runs on from case to case, so each case measures from its own
        // beginning.
        const float begin = engine::Time::ScaledTime();
        // Subscribed before the idle is queued, because on an empty track with no delay the idle
        // starts straight away. The shot may also be heard here, hence the check of the name.
        auto heard = state.OnStart().Subscribe([&](TrackEntry& e) {
            if (e.GetAnimation().Name() == "idle") startedAt = engine::Time::ScaledTime() - begin;
        });
        auto idle = state.AddAnimation(0, "idle", true, c.delay);
        StepFrames(8, kFrame);
        EXPECT_NEAR(startedAt, c.startsAt, 1e-5f);
        EXPECT_EQ(state.GetCurrent(0), idle);
    }
}

TEST_F(SkeletonTest, NewDataReinitialisesTheSkeletonAndKeepsTheStateHandlers) {
    auto* figure = MakeHero();
    // This reference is used again after the second Initialize: the state object stays in place,
    // and its handlers with it, while the skeleton is rebuilt.
    auto& state = figure->GetAnimationState();
    int starts = 0, ends = 0;
    auto s1 = state.OnStart().Subscribe([&](TrackEntry&) { ++starts; });
    auto s2 = state.OnEnd().Subscribe([&](TrackEntry&) { ++ends; });
    state.SetAnimation(0, "idle", true);
    ASSERT_NE(figure->GetSkeleton()->FindBone("skull"), nullptr);

    figure->skeletonData = Parse(kPlain, "Plain");
    figure->animationName = "wobble";
    figure->loop = true;
    // The idle belongs to the old data, so it ends here, and "wobble" starts from the fields set
    // above. That makes one end and, with the idle's, two starts.
    figure->Initialize();
    EXPECT_EQ(figure->GetSkeleton()->FindBone("skull"), nullptr);
    EXPECT_EQ(&figure->GetSkeleton()->Data(), figure->skeletonData.get());
    EXPECT_EQ(ends, 1) << "the idle ended with the old data";
    EXPECT_EQ(starts, 2) << "the new data's animation started";
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->GetAnimation().Name(), "wobble");
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->GetAnimation().Duration(), 0.5f)
        << "an animation lasts to its last key";
    // 0.25 s is half way to the key at 0.5 s, so the scale is half way from 1 to 2.
    StepFrames(2, kFrame);
    EXPECT_NEAR(figure->GetSkeleton()->FindBone("root")->scaleX, 1.5f, 1e-5f);
    // Animation names are looked up in the current data, which has no "idle". Asking the state for
    // an unknown one throws, whereas an unknown name in the component's field is logged.
    EXPECT_THROW(state.SetAnimation(0, "idle", true), lang::ArgumentException);
}

TEST_F(SkeletonTest, SkinsChooseTheSpritesAndUnknownNamesAreReported) {
    lang::LogCapture log;
    auto* figure = engine::GameObject::Create("Golden")->AddComponent<sdk::SkeletonAnimation>();
    figure->skeletonData = hero;
    figure->initialSkinName = "gold";
    figure->Initialize();
    auto sprite = [&](const char* slot) {
        return figure->GetSkeleton()->FindSlot(slot)->Attachment()->sprite;
    };
    // The "gold" skin holds just a body, so the other slots fall back to the default skin.
    EXPECT_EQ(sprite("body"), "Gold/body");
    EXPECT_EQ(sprite("legs"), "Hero/legs") << "what the skin lacks comes from the default skin";
    EXPECT_TRUE(figure->GetSkeleton()->SetSkin("default"));
    EXPECT_EQ(sprite("body"), "Hero/body");
    // An unknown skin is refused and the one worn stays, so the body does not change.
    EXPECT_FALSE(figure->GetSkeleton()->SetSkin("silver"));
    EXPECT_EQ(sprite("body"), "Hero/body");

    EXPECT_TRUE(figure->GetSkeleton()->SetAttachment("head", "blink"));
    EXPECT_EQ(sprite("head"), "Hero/blink");
    // The slot has to exist and a skin has to hold the attachment for that slot; when either is
    // missing, the answer is false.
    EXPECT_FALSE(figure->GetSkeleton()->SetAttachment("head", "wink"));
    EXPECT_FALSE(figure->GetSkeleton()->SetAttachment("tail", "head"));
    EXPECT_TRUE(figure->GetSkeleton()->SetAttachment("head", ""));
    EXPECT_EQ(figure->GetSkeleton()->FindSlot("head")->Attachment(), nullptr);

    // Wrong names in the component's fields are not fatal: each is logged once, with both the data
    // and the object named, and the skeleton is still built.
    figure->initialSkinName = "silver";
    figure->animationName = "dance";
    figure->Initialize();
    EXPECT_EQ(log.Count("Skeleton 'Hero' on 'Golden' has no skin 'silver'."), 1u);
    EXPECT_EQ(log.Count("Skeleton 'Hero' on 'Golden' has no animation 'dance'."), 1u);
    EXPECT_TRUE(figure->IsValid());
}

TEST_F(SkeletonTest, MaterialOverridesReplaceMaterialsByName) {
    auto* figure = MakeHero();
    // The list covers the materials of every skin, worn or not: "Gold" is in it although the
    // figure wears the default skin.
    EXPECT_EQ(hero->Materials(), (std::vector<std::string>{"Skeleton/Default", "Hero", "Gold"}));
    // Names come in drawing order: legs, body, arm, head. Of these just the body names a material,
    // so the others report "Skeleton/Default".
    auto materials = [&] {
        std::vector<std::string> out;
        for (const auto& p : figure->WorldPose()) out.push_back(p.material);
        return out;
    };
    EXPECT_EQ(materials(),
              (std::vector<std::string>{"Skeleton/Default", "Hero", "Skeleton/Default", "Skeleton/Default"}));
    // Overrides apply to the names that the pose reports, not to the data, so clearing them brings
    // the original names back.
    figure->SetMaterialOverride("Hero", "Hero/Shadow");
    figure->SetMaterialOverride("Skeleton/Default", "Shadow");
    EXPECT_EQ(materials(), (std::vector<std::string>{"Shadow", "Hero/Shadow", "Shadow", "Shadow"}));
    figure->ClearMaterialOverrides();
    EXPECT_EQ(materials()[1], "Hero");
}

TEST_F(SkeletonTest, WorldPoseFollowsTheObjectAndSplitsAtSeparatorSlots) {
    auto* figure = MakeHero();
    auto* transform = figure->GetTransform();
    transform->SetPosition({2, 0, 0});
    transform->SetLocalScale({-1, 1, 1});  // facing left
    auto poses = figure->WorldPose();
    ASSERT_EQ(poses.size(), 4u);
    EXPECT_EQ(poses[0].slot->Name(), "legs");
    EXPECT_EQ(poses[0].transform.GetPosition(), engine::Vector3(2, 0, 0));
    EXPECT_EQ(poses[2].slot->Name(), "arm");
    // The arm's sprite is at x 1 + 0.5 = 1.5 in the skeleton. The scale of -1 makes that -1.5, and
    // the object's position of 2 brings it to 0.5.
    EXPECT_EQ(poses[2].transform.GetPosition(), engine::Vector3(0.5f, 1, 0))
        << "arm bone (1, 1) plus 0.5, mirrored";

    auto names = [](const std::vector<sdk::SlotPose>& part) {
        std::vector<std::string> out;
        for (const auto& p : part) out.push_back(p.slot->Name());
        return out;
    };
    EXPECT_EQ(figure->WorldPoseParts().size(), 1u);
    // A part ends with its separator slot, so "body" closes the first part. No slot is called
    // "missing", and that name makes no part of its own.
    figure->separatorSlotNames = {"body", "missing"};
    auto parts = figure->WorldPoseParts();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(names(parts[0]), (std::vector<std::string>{"legs", "body"}));
    EXPECT_EQ(names(parts[1]), (std::vector<std::string>{"arm", "head"}));

    auto* separator = figure->GetGameObject()->AddComponent<sdk::SkeletonRenderSeparator>();
    EXPECT_EQ(separator->Animation(), figure);
    // Parts renderers take the parts in the order they are added: the first gets the legs and
    // body, the second the arm and head.
    auto* back = separator->AddPartsRenderer();
    auto* front = separator->AddPartsRenderer();
    EXPECT_EQ(back->GetTransform()->Parent(), transform);
    EXPECT_EQ(front->Separator(), separator);
    EXPECT_EQ(names(back->Poses()), (std::vector<std::string>{"legs", "body"}));
    EXPECT_EQ(names(front->Poses()), (std::vector<std::string>{"arm", "head"}));
    // The renderers follow the names as they stand now. With no separators there is one part,
    // which leaves the second renderer without any.
    figure->separatorSlotNames.clear();
    EXPECT_TRUE(front->Poses().empty()) << "without a separator there is one part";
}

TEST(SkeletonPose, BonesComposeDownTheTree) {
    auto data = Parse(kHero, "Hero");
    struct Case {
        float bodyRotation, bodyScaleX, skeletonScaleX;
        float armX, armY, armRotation;
    };
    // The arm hangs at (1, 0) from the body, and the body at (0, 1) from the root. A body turned
    // 90 degrees turns that offset into (0, 1), so the arm lands at (0, 2). A body scaled by 2
    // gives (2, 1). A skeleton scaled by -1 gives (-1, 1), with the arm pointing left, hence 180
    // degrees.
    const std::vector<Case> cases = {
        {0, 1, 1, 1, 1, 0}, {90, 1, 1, 0, 2, 90},   {180, 1, 1, -1, 1, 180},
        {0, 2, 1, 2, 1, 0}, {0, 1, -1, -1, 1, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bodyRotation << " " << c.bodyScaleX << " " << c.skeletonScaleX);
        // The pose lives in the skeleton and the data is only read, so a new skeleton starts each
        // case from the setup pose.
        sdk::Skeleton skeleton(data);
        skeleton.FindBone("body")->rotation = c.bodyRotation;
        skeleton.FindBone("body")->scaleX = c.bodyScaleX;
        skeleton.scaleX = c.skeletonScaleX;
        // World values have to be worked out again after the local ones change and before they are
        // read.
        skeleton.UpdateWorldTransform();
        const sdk::Bone& arm = *skeleton.FindBone("arm");
        EXPECT_NEAR(arm.WorldX(), c.armX, 1e-5f);
        EXPECT_NEAR(arm.WorldY(), c.armY, 1e-5f);
        // Angles are compared modulo a full turn, so -180 counts as equal to 180.
        EXPECT_NEAR(std::fabs(std::remainder(arm.WorldRotation() - c.armRotation, 360.0f)), 0.0f, 1e-3f);
        // A point one unit along the arm adds the arm's direction, stretched by the body's scale:
        // with scale 2 it is (2, 1) plus (2, 0), or (4, 1).
        EXPECT_EQ(arm.LocalToWorld({1, 0}),
                  engine::Vector2(c.armX, c.armY) +
                      engine::Vector2(std::cos(c.armRotation * 3.14159265f / 180) * c.bodyScaleX,
                                      std::sin(c.armRotation * 3.14159265f / 180) * c.bodyScaleX));
    }
}

TEST(SkeletonPose, CurvesShapeTheWayBetweenKeys) {
    auto data = Parse(R"({"bones":[{"name":"root"}],"animations":{
        "steps":{"bones":{"root":{"rotate":[{"time":0,"angle":0,"curve":"stepped"},{"time":1,"angle":90}]}}},
        "ease":{"bones":{"root":{"rotate":[{"time":0,"angle":0,"curve":[0.5,0,0.5,1]},{"time":1,"angle":90}]}}}}})",
                      "Curves");
    // Poses a new skeleton at one exact time without an engine: the time is set on the entry, and
    // Apply writes the pose into the bones.
    auto angle = [&](const char* name, float time) {
        sdk::Skeleton skeleton(data);
        sdk::AnimationState state(data);
        state.SetAnimation(0, name, false)->SetTrackTime(time);
        state.Apply(skeleton);
        return skeleton.FindBone("root")->rotation;
    };
    EXPECT_EQ(angle("steps", 0.5f), 0.0f);
    EXPECT_EQ(angle("steps", 0.99f), 0.0f) << "a stepped key holds until the next";
    EXPECT_EQ(angle("steps", 1.0f), 90.0f);
    EXPECT_NEAR(angle("ease", 0.5f), 45.0f, 1e-3f);
    // At 0.3 a straight line would give 27 degrees, and the curve has to stay under 0.8 of that,
    // 21.6. By symmetry, what it lacks at 0.3 it has gained at 0.7, so the two angles add up to
    // 90.
    for (float t : {0.1f, 0.2f, 0.3f}) {
        SCOPED_TRACE(t);
        EXPECT_LT(angle("ease", t), 90.0f * t * 0.8f) << "the curve starts slower than a straight line";
        EXPECT_NEAR(angle("ease", t) + angle("ease", 1.0f - t), 90.0f, 1e-3f) << "and is symmetric";
    }
}

TEST(SkeletonDataParse, BadDataIsRefusedWithWhereItWentWrong) {
    // Each text breaks one rule. A name that exists can still be refused: bone 'b' is in the third
    // list but comes after the bone that names it as its parent. The reasons are fragments, looked
    // for within the full message.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{", "not valid JSON"},
        {R"({"bones":[]})", "'bones' must be a non-empty array"},
        {R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})",
         "bone 'a': its parent 'b' must come before it"},
        {R"({"bones":[{"name":"a"},{"name":"a"}]})", "bone 'a': named twice"},
        {R"({"bones":[{"name":"a","x":"far"}]})", "bone 'a': 'x' must be a number"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"b"}]})",
         "slot 's': 'bone' must name a bone"},
        {R"({"bones":[{"name":"a"}],"skins":{"default":{"s":{}}}})", "skin 'default': names no slot 's'"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"b":{"rotate":[{"time":0}]}}}}})",
         "animation 'x': names no bone 'b'"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"rotate":[{"time":1},{"time":0.5}]}}}}})",
         "animation 'x': bone 'a' rotate: keys must be in time order"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"rotate":[{"time":0,"curve":"bouncy"}]}}}}})",
         "'curve' must be \"linear\", \"stepped\" or [x1, y1, x2, y2]"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"events":[{"time":0,"name":"boom"}]}}})",
         "animation 'x': names no event 'boom'"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","color":[1,1]}]})",
         "slot 's': a colour must be an array of four numbers"},
        {R"({"bones":[{"name":"a"}],"mix":{"pairs":[{"from":"x","duration":1}]}})",
         "mix: every pair needs 'from', 'to' and a duration of 0 or more"},
    };
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(json);
        // Declared inside the loop, so a reason left from one case cannot satisfy the next.
        std::string error;
        EXPECT_EQ(sdk::SkeletonData::Parse(json, "bad", error), nullptr);
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// The folder is listed before the engine so that it is there when the engine starts and goes after
// it. The SDK's types are not registered, because SkeletonData::Load reads the JSON without a
// "$type".
class SkeletonLoadTest : public ::testing::Test,
                         protected engine::test::AssetsFolder,
                         protected engine::testing::EngineFixture {
  protected:
    SkeletonLoadTest() : EngineFixture(Settings()) {}
};

TEST_F(SkeletonLoadTest, LoadReadsTheAssetsFolderAndReportsWhatItCannot) {
    std::filesystem::create_directories(assets / "Skeletons");
    engine::test::WriteFileBytes(assets / "Skeletons/Hero.json", kHero);
    engine::test::WriteFileBytes(assets / "Skeletons/Broken.json",
                                 R"({"bones":[{"name":"a","parent":"a"}]})");
    auto loaded = sdk::SkeletonData::Load("Skeletons/Hero");
    ASSERT_NE(loaded, nullptr);
    // The name here is the whole path, unlike data loaded through Resources, which is named by the
    // last part.
    EXPECT_EQ(loaded->Name(), "Skeletons/Hero");
    EXPECT_NE(loaded->FindAnimation("shot"), nullptr);
    // Capturing starts after the good load, so the counts concern the two failures: a file that
    // does not parse and one that does not exist. Both return null and log a reason; neither
    // throws.
    lang::LogCapture log;
    EXPECT_EQ(sdk::SkeletonData::Load("Skeletons/Broken"), nullptr);
    EXPECT_EQ(sdk::SkeletonData::Load("Skeletons/None"), nullptr);
    EXPECT_EQ(log.Count("bone 'a': its parent 'a' must come before it."), 1u);
    EXPECT_EQ(log.Count("Cannot load skeleton 'Skeletons/None': cannot read "), 1u);
}

}  // namespace
