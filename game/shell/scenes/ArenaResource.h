#pragma once
// The root of the arena resource "Game/Game/Arena": the arena scene with its camera, the level controller and
// its field. Made once, on first use, and kept for the run. Main thread.

#include "game/core/util/ResourceAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace game {

class SceneArena;

class ArenaResource : public engine::Behaviour {
  public:
    engine::Ref<SceneArena> sceneArena;

    SceneArena* GetSceneArena() const { return sceneArena.Get(); }

    /// The live resource, made on first use (its types are registered first).
    static ArenaResource* Instance();
    /// The holder of the resource "Game/Game/Arena".
    static ResourceInstance<ArenaResource>& Template();
};

/// "Game.ArenaResource": sceneArena.
void DescribeType(lang::TypeBuilder<ArenaResource>& t);

}  // namespace game
