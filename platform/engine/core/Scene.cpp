/*
 * Answers questions about a scene by looking its handle up again on each call, so a held value
 * notices an unload.
 */
#include "platform/engine/core/Scene.h"

#include "platform/engine/core/World.h"

namespace engine {
namespace {
SceneData* Data(int handle) {
    World* world = World::Current();
    // Without a World, or with handle 0, the result is null, which the callers turn into empty
    // answers.
    return world && handle != 0 ? world->FindScene(handle) : nullptr;
}
}  // namespace

bool Scene::IsLoaded() const {
    return Data(handle_) != nullptr;
}

std::string Scene::Name() const {
    SceneData* s = Data(handle_);
    return s ? s->name : std::string();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* s = Data(handle_);
    return s ? s->roots : std::vector<GameObject*>{};
}

int Scene::RootCount() const {
    SceneData* s = Data(handle_);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

}  // namespace engine
