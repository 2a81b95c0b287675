#pragma once
// One instance of a module (the audio system, the tween runner, ...) per running engine: made on first use,
// dropped when that engine shuts down (its Quitting event), so the next engine starts with a fresh one.
// T is constructed with the engine (`explicit T(Engine&)`). Main thread only.
//
// Code that may run while objects are destroyed at shutdown (OnDisable, OnDestroy) uses Find, which never
// makes an instance and answers null once the engine is shutting down.

#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Exceptions.h"

namespace engine {

template <class T>
class EngineModule {
  public:
    /// The running engine's instance, made on first use. Throws InvalidOperationException naming `caller`
    /// when no engine runs or it is shutting down.
    static T& Require(const char* caller) {
        Engine* engine = Engine::Current();
        if (!engine || engine->IsShutDown())
            throw lang::InvalidOperationException(std::string(caller) + ": no engine is running.");
        Slot& slot = GetSlot();
        if (!slot.instance) {
            slot.instance = std::make_unique<T>(*engine);
            slot.quitting = engine->Quitting().Subscribe([] { Drop(); });
        }
        return *slot.instance;
    }

    /// The instance, or null; never makes one.
    static T* Find() { return GetSlot().instance.get(); }

  private:
    struct Slot {
        std::unique_ptr<T> instance;
        lang::Subscription quitting;
    };
    static Slot& GetSlot() {
        static Slot slot;
        return slot;
    }
    static void Drop() {
        Slot& slot = GetSlot();
        // Moved out first so that Find answers null while the instance's destructor runs.
        std::unique_ptr<T> dying = std::move(slot.instance);
        slot.quitting.Reset();
        dying.reset();
    }
};

}  // namespace engine
