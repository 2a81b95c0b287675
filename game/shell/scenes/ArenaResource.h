#pragma once
// The root of the arena resource "Game/Game/Arena": both scenes of the game in one resource, the arena
// where a level is played (SceneArena, with the camera rig, the field and the transition) and the main menu
// between levels (ScenePlayer). Made once, on first use, and kept for the run. Main thread.

#include "game/core/util/ResourceAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace game {

class SceneArena;
class ScenePlayer;

class ArenaResource : public engine::Behaviour {
  public:
    engine::Ref<SceneArena> sceneArena;
    engine::Ref<ScenePlayer> scenePlayer;

    SceneArena* GetSceneArena() const { return sceneArena.Get(); }
    ScenePlayer* GetScenePlayer() const { return scenePlayer.Get(); }

    /// The live resource, made on first use (its types are registered first).
    static ArenaResource* Instance();
    /// The holder of the resource "Game/Game/Arena".
    static ResourceInstance<ArenaResource>& Template();
};

/// "Game.ArenaResource": sceneArena, scenePlayer.
void DescribeType(lang::TypeBuilder<ArenaResource>& t);

}  // namespace game
