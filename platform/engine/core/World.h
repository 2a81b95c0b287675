#pragma once
// Private to the engine library: everything the engine owns (objects, scenes, lifecycle lists, routines,
// delayed calls) and the passes the main loop runs over them. One World exists while an Engine does;
// the public types reach it through World::Current().

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/time/RoutineRunner.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Event.h"

namespace engine {

struct SceneData {
    int handle = 0;
    std::string name;
    bool persistent = false;  ///< the scene of DontDestroyOnLoad objects
    std::vector<GameObject*> roots;
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The running world, or null.
    static World* Current();
    /// The running world; InvalidOperationException when there is none or when called off the main thread.
    static World& Require(const char* caller);

    // ---- objects ----
    GameObject* CreateGameObject(std::string name);
    Component* Attach(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    /// After a parent change: the new activation state takes effect.
    void RefreshActivation(GameObject& object);
    void RequestDestroy(Object& object);
    void DestroyImmediate(Object& object);
    void DontDestroyOnLoad(GameObject& root);
    size_t ObjectCount() const { return objects_.size(); }

    // ---- hierarchy bookkeeping (Transform) ----
    void RemoveRoot(GameObject& object);
    void InsertRoot(GameObject& object, SceneData* scene, size_t index);
    /// Moves an object and its descendants to `scene` (their roots list is the caller's business).
    void SetSceneOfHierarchy(GameObject& object, SceneData* scene);

    // ---- awake batches: Awake and OnEnable of objects made inside run when the outermost batch ends ----
    void BeginAwakeBatch() { ++awakeBatchDepth_; }
    void EndAwakeBatch();

    // ---- frame passes ----
    void BeginFrame() {
        ++framesBegun_;
        inFrame_ = true;
    }
    void RunStartPass();
    void RunFixedUpdatePass();
    void RunUpdatePass();
    void RunInvokePass();
    void RunLateUpdatePass();
    detail::RoutineRunner& Routines() { return routines_; }
    /// Deferred destroys (and those they cause), freeing of destroyed objects, queued scene changes.
    void EndFrame();
    bool InFrame() const { return inFrame_; }
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();
    /// Destroys every object of every scene, the persistent one last, and stops all routines.
    void DestroyEverything();

    // ---- delayed calls ----
    void AddInvoke(Behaviour& owner, std::string name, lang::Delegate<void()> call, float delay);
    /// Cancels the owner's calls: all (no filter), by name, or by delegate.
    void CancelInvokes(const Behaviour& owner, const std::string* name, const lang::Delegate<void()>* call);
    bool HasInvoke(const Behaviour& owner, const std::string* name) const;

    // ---- scenes ----
    void RegisterScene(const std::string& name, SceneManager::Builder build);
    bool IsSceneRegistered(const std::string& name) const { return sceneBuilders_.count(name) != 0; }
    void LoadScene(const std::string& name, LoadSceneMode mode);
    bool UnloadScene(const std::string& name);
    SceneData* FindScene(int handle) const;
    SceneData* ActiveScene() const { return activeScene_; }
    void SetActiveScene(SceneData* scene) { activeScene_ = scene; }
    SceneData* PersistentScene() const { return persistentScene_; }
    /// Loaded scenes in load order, the persistent one first.
    const std::vector<std::unique_ptr<SceneData>>& Scenes() const { return scenes_; }
    lang::Event<Scene, LoadSceneMode>& SceneLoadedEvent() { return sceneLoaded_; }
    lang::Event<Scene>& SceneUnloadedEvent() { return sceneUnloaded_; }

    // ---- walking ----
    /// Pre-order over `root` and its descendants; `visit` returns false to skip a subtree.
    static void Walk(GameObject& root, const std::function<bool(GameObject&)>& visit);

    // ---- failures ----
    /// Logs "<what> of <type> on '<object>' threw <exception>: <message>" once, category "engine".
    static void ReportFailure(const Component* component, std::string_view what, std::exception_ptr error);
    /// The demangled class name of an object ("game::Shooter").
    static std::string TypeName(const Object& object);

    /// Runs `call` on the component, reporting (not propagating) what it throws.
    template <class F>
    static void Guard(Component& component, std::string_view what, F&& call) {
        try {
            call();
        } catch (...) {
            ReportFailure(&component, what, std::current_exception());
        }
    }

  private:
    class ComponentList {
      public:
        void Add(Component* c, int Component::*slot) {
            c->*slot = static_cast<int>(items.size());
            items.push_back(c);
        }
        void Remove(Component* c, int Component::*slot) {
            int i = c->*slot;
            if (i < 0) return;
            items[static_cast<size_t>(i)] = nullptr;
            c->*slot = -1;
            ++holes;
        }
        void Compact(int Component::*slot);
        std::vector<Component*> items;
        size_t holes = 0;
    };

    struct InvokeEntry {
        Ref<Behaviour> owner;
        std::string name;
        lang::Delegate<void()> call;
        double due = 0.0;
        uint64_t seq = 0;
        bool cancelled = false;
    };

    struct SceneRequest {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
    };

    /// Awake / OnEnable / OnDisable as the component's state asks (deferred inside an awake batch).
    void Sync(Component& component);
    void SyncNow(Component& component);
    void QueueStart(Component& component);
    void StopRoutinesOf(GameObject& object);
    void Unlist(Component& component);
    void DestroyNow(Object& object);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FinalizeObject(GameObject& object);
    std::vector<Component*> LiveComponents();
    void RunPerFrame(ComponentList& list, int Component::*slot, uint8_t flag, void (Component::*callback)(),
                     const char* what);
    void RunDestroyQueue();
    void ExecuteSceneRequest(const SceneRequest& request);
    void DrainSceneRequests();
    SceneData* AddScene(std::string name, bool persistent);
    void DestroyScene(SceneData& scene);

    std::thread::id mainThread_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Object>> zombies_;  ///< destroyed, freed at the end of the frame
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> awakeBatch_;
    int awakeBatchDepth_ = 0;

    ComponentList updates_;
    ComponentList fixedUpdates_;
    ComponentList lateUpdates_;
    ComponentList starts_;

    detail::RoutineRunner routines_;
    std::vector<InvokeEntry> invokes_;
    uint64_t invokeSeq_ = 0;

    std::vector<std::unique_ptr<SceneData>> scenes_;
    SceneData* activeScene_ = nullptr;
    SceneData* persistentScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::unordered_map<std::string, SceneManager::Builder> sceneBuilders_;
    std::vector<SceneRequest> sceneRequests_;
    bool loadingScene_ = false;
    lang::Event<Scene, LoadSceneMode> sceneLoaded_;
    lang::Event<Scene> sceneUnloaded_;

    int framesBegun_ = 0;
    bool inFrame_ = false;
    bool shuttingDown_ = false;
};

}  // namespace engine
