// The tap zone: presses fire unless the zone is locked; a release always ends the press; the lock is one
// flag.

#include <gtest/gtest.h>

#include "game/core/arena/TapZone.h"
#include "game/core/tutorial/TutorialManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "tests/game/GameFixture.h"

namespace {

using game::TapZone;

class TapZoneTest : public game::testing::GameTest {
  protected:
    TapZoneTest() {
        TapZone::isLocked = false;
        auto* zone = engine::GameObject::Create("TapZone");
        zone->AddComponent<engine::BoxCollider2D>()->SetSize({200.0f, 200.0f});
        zone->AddComponent<TapZone>();
        taps_ = TapZone::OnTap.Subscribe(lang::Delegate<void()>([this] { ++taps; }));
        ups_ = TapZone::OnUp.Subscribe(lang::Delegate<void()>([this] { ++ups; }));
        StepFrame();
    }
    void Press() {
        engine::ScriptedInput::MouseDown({540.0f, 960.0f});
        StepFrame();
    }
    void Release() {
        engine::ScriptedInput::MouseUp({540.0f, 960.0f});
        StepFrame();
    }

    int taps = 0, ups = 0;
    lang::Subscription taps_, ups_;
};

TEST_F(TapZoneTest, APressFiresUnlessLockedAndEveryReleaseEndsIt) {
    struct Case {
        bool lockedAtPress, lockedAtRelease;
        int taps, ups;
    } cases[] = {
        {false, false, 1, 1},
        {true, true, 0, 1},   // a release reaches OnUp also while locked
        {false, true, 1, 1},  // locked during the press: automatic fire still stops
        {true, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lockedAtPress) + std::to_string(c.lockedAtRelease));
        taps = ups = 0;
        TapZone::Lock(c.lockedAtPress);
        Press();
        TapZone::Lock(c.lockedAtRelease);
        Release();
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(ups, c.ups);
    }
}

TEST_F(TapZoneTest, TheLockIsOneFlagTheLastWriterWinsAndTheTutorialWritesIt) {
    TapZone::isLocked = true;   // a dialog
    TapZone::isLocked = true;   // another dialog
    TapZone::isLocked = false;  // the first one closes: the zone is free again
    Press();
    Release();
    EXPECT_EQ(taps, 1);
    game::TutorialManager::OnLockShooter.Raise(true);
    EXPECT_TRUE(TapZone::isLocked);
    game::TutorialManager::OnLockShooter.Raise(false);
    EXPECT_FALSE(TapZone::isLocked);
}

}  // namespace
