#include "app/ArenaPlay.h"

#include <memory>
#include <string>

#include "framework/scheduling/Scheduler.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/arena/ArenaTypes.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/scenes/ArenaResource.h"
#include "game/shell/scenes/SceneArena.h"
#include "platform/lang/Log.h"

namespace app {
namespace {

// Seconds between a level's end and the next level: the player sees the field settle.
constexpr float kPauseBetweenLevels = 0.8f;

void PlayLevel(game::SceneArena* scene);

void LevelOver(game::SceneArena* scene) {
    const game::ArenaResult& result = scene->LastResult();
    uint32_t level = game::Player::Level() + 1;
    game::Player::AddCoins(result.Coins);
    if (result.Win) game::Player::UpLevel();
    lang::Log::Info("arena", std::string("Level ") + std::to_string(level) + (result.Win ? " won" : " lost") +
                                 " with " + std::to_string(static_cast<long>(result.Coins)) + " coins, " +
                                 std::to_string(static_cast<long>(result.MissedShells)) + " shells missed");
    framework::Scheduler::Instance()->CallMethodWithDelay(
        scene, lang::Delegate<void()>([scene] { PlayLevel(scene); }), kPauseBetweenLevels);
}

void PlayLevel(game::SceneArena* scene) {
    lang::Log::Info("arena", "Level " + std::to_string(game::Player::Level() + 1) + " starts");
    scene->Play([scene] { LevelOver(scene); });
}

}  // namespace

bool ArenaPlay::Start() {
    // As the game's start-up does before its first level: the A/B record with its built-in values.
    if (!game::ABTest::IsAbTestsInitialized()) {
        game::ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
        game::ABTest::SetIsAbTestsInitialized(true);
    }
    // The first scene's tutorial (its fade and hint); it starts before the first level, which it listens for.
    game::RegisterArenaTypes();
    game::TutorialManager::Template.Instance();
    game::ArenaResource* resource = game::ArenaResource::Instance();
    game::SceneArena* scene = resource ? resource->GetSceneArena() : nullptr;
    if (!scene) {
        lang::Log::Error("arena", "The arena resource 'Game/Game/Arena' could not be made");
        return false;
    }
    // From the first frame on, when every start-up component has started (the analytics reporter closes a
    // level left open by the previous run when it starts, the tutorial listens for the first level).
    framework::Scheduler::Instance()->CallMethodWithDelay(
        scene, lang::Delegate<void()>([scene] { PlayLevel(scene); }), 0.0f);
    return true;
}

}  // namespace app
