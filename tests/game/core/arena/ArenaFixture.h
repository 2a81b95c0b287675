#pragma once
// A headless arena over the project's shipped assets: the arena resource made as the game makes it, a fresh
// player record, the manual clock and the fixture's seeded random. Presses go to the tap zone through the
// arena camera; the level's results are collected as the scene controller hands them over.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/arena/Arena.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/shooter/Shooter.h"
#include "game/shell/scenes/ArenaResource.h"
#include "game/shell/scenes/SceneArena.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/time/Time.h"
#include "tests/game/GameFixture.h"
#include "tests/game/core/arena/SmallWorld.h"

namespace game::testing {

class ArenaFixture : public ::testing::Test,
                     protected GameState,
                     protected DataHolder,
                     protected engine::testing::EngineFixture {
  protected:
    explicit ArenaFixture(bool drawn = false)
        : engine::testing::EngineFixture(GameSceneSettings(data.Path(), drawn)) {
        PrepareArenaWorld();
    }

    /// Makes the arena resource and plays the saved level; each finished level lands in `results`.
    SceneArena* StartArena() {
        ArenaResource* resource = ArenaResource::Instance();
        if (!resource) {
            ADD_FAILURE() << "no arena resource";
            return nullptr;
        }
        scene = resource->GetSceneArena();
        arena = scene->GetArena();
        scene->Play([this] { results.push_back(scene->LastResult()); });
        return scene;
    }

    void StepSeconds(float seconds) {
        int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        StepFrames(frames);
    }

    /// Steps frames until `done` holds or `seconds` pass; true when it held.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            StepFrame();
        }
        return done();
    }

    /// A press and release on the field, away from the display's buttons.
    void Tap(engine::Vector2 at = {540.0f, 760.0f}) {
        engine::ScriptedInput::MouseDown(at);
        StepFrame();
        engine::ScriptedInput::MouseUp(at);
        StepFrame();
    }

    Tumblet* Figure() const { return arena ? arena->CurrentTumblet() : nullptr; }
    Shooter* MainShooter() const { return arena ? arena->MainShooter() : nullptr; }
    bool FigureReady() const { return Figure() && Figure()->IsTumbletReady(); }

    SceneArena* scene = nullptr;
    Arena* arena = nullptr;
    std::vector<ArenaResult> results;
};

}  // namespace game::testing
