#pragma once
// Scenes by name. A scene is a function that builds its objects; it is registered once, then loaded any
// number of times. Loading alone (Single) first destroys every object of the loaded scenes except the
// persistent ones (DontDestroyOnLoad); Additive keeps them. The objects a scene builds get Awake and OnEnable
// after the whole scene is built, then sceneLoaded is raised; Start comes before their first Update.
// A load or unload asked for during a frame happens at the end of that frame (after the deferred destroys);
// asked for between frames it happens at once. Main thread.

#include <functional>
#include <string>

#include "platform/engine/core/Scene.h"
#include "platform/lang/Event.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
  public:
    using Builder = std::function<void()>;

    /// Throws ArgumentException when the name is empty or already registered.
    static void RegisterScene(const std::string& name, Builder build);
    static bool IsSceneRegistered(const std::string& name);
    /// Throws ArgumentException for a name that is not registered.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys the scene's objects and removes it. Returns false (and does nothing) when no loaded scene
    /// has that name.
    static bool UnloadScene(const std::string& name);

    /// Where new objects go: the last scene loaded alone, unless set.
    static Scene GetActiveScene();
    /// False for a scene that is not loaded.
    static bool SetActiveScene(const Scene& scene);
    /// The first loaded scene of that name (not valid when none).
    static Scene GetSceneByName(const std::string& name);
    /// Loaded scenes, the persistent one not counted.
    static int SceneCount();
    static Scene GetSceneAt(int index);

    static lang::Event<Scene, LoadSceneMode>& SceneLoaded();
    static lang::Event<Scene>& SceneUnloaded();
};

}  // namespace engine
