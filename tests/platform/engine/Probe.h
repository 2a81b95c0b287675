#pragma once
// A behaviour that records its callbacks ("Name.Callback") into a shared journal, and can run a
// test's code inside any of them.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Probe : public engine::Behaviour {
  public:
    Journal* journal = nullptr;
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onFixedUpdate, onLateUpdate, onDisable,
        onDestroy;

    void Note(const std::string& what) {
        if (journal) journal->push_back(Name() + "." + what);
    }

  protected:
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Start() override { Run("Start", onStart); }
    void Update() override { Run("Update", onUpdate); }
    void FixedUpdate() override { Run("FixedUpdate", onFixedUpdate); }
    void LateUpdate() override { Run("LateUpdate", onLateUpdate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

  private:
    void Run(const char* what, const std::function<void(Probe&)>& extra) {
        Note(what);
        if (extra) extra(*this);
    }
};

/// Holds the journal in a base listed before engine::testing::EngineFixture, so it outlives the engine's
/// shutdown (which still calls OnDisable and OnDestroy).
struct JournalHolder {
    Journal journal;
};

/// A game object named `name` with a Probe writing to `journal`. The probe is attached while the object is
/// inactive, so its Awake runs when the caller activates it (pass active = false to keep it asleep).
inline Probe* MakeProbe(const std::string& name, Journal& journal, bool active = true,
                        std::function<void(Probe&)> setUp = nullptr) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* probe = go->AddComponent<Probe>();
    probe->journal = &journal;
    if (setUp) setUp(*probe);
    if (active) go->SetActive(true);
    return probe;
}

/// Entries of `journal` that start with `prefix`.
inline Journal Only(const Journal& journal, const std::string& prefix) {
    Journal out;
    for (const auto& e : journal)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

}  // namespace enginetest
