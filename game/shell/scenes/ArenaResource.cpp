/*
 * Gives access to one shared arena resource through a holder that is built on the first call of
 * Template.
 */
#include "game/shell/scenes/ArenaResource.h"

#include "game/core/arena/ArenaTypes.h"
#include "game/shell/scenes/SceneArena.h"

namespace game {

ResourceInstance<ArenaResource>& ArenaResource::Template() {
    static ResourceInstance<ArenaResource> holder{"Game/Game/Arena"};
    return holder;
}

ArenaResource* ArenaResource::Instance() {
    // Must come before the holder is asked for the instance, which needs these types.
    RegisterArenaTypes();
    return Template().Instance();
}

void DescribeType(lang::TypeBuilder<ArenaResource>& t) {
    t.Named("Game.ArenaResource").Base<engine::Behaviour>().Field("sceneArena", &ArenaResource::sceneArena);
}

}  // namespace game
