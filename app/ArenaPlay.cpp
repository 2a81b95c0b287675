#include "app/ArenaPlay.h"

#include <string>

#include "framework/scheduling/Scheduler.h"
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
    // The first scene's tutorial (its fade and hint) starts before the first level, as it listens for it.
    game::RegisterArenaTypes();
    game::TutorialManager* tutorial = game::TutorialManager::Template.Instance();
    game::ArenaResource* resource = game::ArenaResource::Instance();
    game::SceneArena* scene = resource ? resource->GetSceneArena() : nullptr;
    if (!scene) {
        lang::Log::Error("arena", "The arena resource 'Game/Game/Arena' could not be made");
        return false;
    }
    if (tutorial)
        framework::Scheduler::Instance()->CallMethodWithDelay(
            scene, lang::Delegate<void()>([scene] { PlayLevel(scene); }), 0.0f);
    else
        PlayLevel(scene);
    return true;
}

}  // namespace app
