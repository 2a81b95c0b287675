/*
 * A static front for the World's scene list: each call fetches the World and either forwards to it
 * or wraps what it finds in a Scene handle. The list also holds the persistent scene, as its first
 * entry, and the lookups, counts and indexes here leave that one out.
 */
#include "platform/engine/core/SceneManager.h"

#include "platform/engine/core/World.h"
#include "platform/lang/Exceptions.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, Builder build) {
    World::Require("SceneManager::RegisterScene").RegisterScene(name, std::move(build));
}

bool SceneManager::IsSceneRegistered(const std::string& name) {
    return World::Require("SceneManager::IsSceneRegistered").IsSceneRegistered(name);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    World::Require("SceneManager::LoadScene").LoadScene(name, mode);
}

bool SceneManager::UnloadScene(const std::string& name) {
    return World::Require("SceneManager::UnloadScene").UnloadScene(name);
}

Scene SceneManager::GetActiveScene() {
    SceneData* s = World::Require("SceneManager::GetActiveScene").ActiveScene();
    return s ? Scene(s->handle) : Scene();
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    World& world = World::Require("SceneManager::SetActiveScene");
    SceneData* s = world.FindScene(scene.Handle());
    // The persistent scene is refused as well as an unloaded one, so it cannot become the active
    // scene through this call.
    if (!s || s->persistent) return false;
    world.SetActiveScene(s);
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    // Names can repeat among loaded scenes; the earliest in the list wins.
    for (auto& s : World::Require("SceneManager::GetSceneByName").Scenes())
        if (!s->persistent && s->name == name) return Scene(s->handle);
    return Scene();
}

int SceneManager::SceneCount() {
    return static_cast<int>(World::Require("SceneManager::SceneCount").Scenes().size()) - 1;
}

Scene SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Require("SceneManager::GetSceneAt").Scenes();
    // The index skips the persistent entry: with three entries in the list, 0 and 1 are accepted
    // and 2 throws.
    if (index < 0 || index + 1 >= static_cast<int>(scenes.size()))
        throw lang::ArgumentOutOfRangeException("index",
                                                "SceneManager::GetSceneAt: the index is out of range.");
    return Scene(scenes[static_cast<size_t>(index) + 1]->handle);
}

lang::Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
    return World::Require("SceneManager::SceneLoaded").SceneLoadedEvent();
}

lang::Event<Scene>& SceneManager::SceneUnloaded() {
    return World::Require("SceneManager::SceneUnloaded").SceneUnloadedEvent();
}

}  // namespace engine
