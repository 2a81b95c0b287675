#pragma once
// The bookkeeping of one component-singleton type T (used by SingletonComponent<T> only): the registered
// instance, the count of registered wakes minus destroys, whether the singleton ended, and the persistent
// root "AutoSingletons" under which instances are made on demand. Once the count has dropped back to 0 the
// type's singleton has ended for good: no instance is made again. T must be registered (DescribeType): its
// short name names the made object and the log lines. Main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace framework {

/// The name of the persistent root object of auto-created singletons.
inline constexpr std::string_view AutocreateRootName = "AutoSingletons";

/// The root all types share: found by name or created, persistent, and cached while it lives.
engine::Transform* AutocreateSingletonRoot();

template <class T>
class SingletonCore {
  public:
    /// The registered instance when it lives; otherwise, with `autoCreate` and unless the singleton ended, a
    /// new object named after T under the root carrying a T (logged as "Create singleton : " + name).
    static T* GetSingleton(bool autoCreate) {
        State& s = Get();
        if (T* live = s.instanceT.Get()) return live;
        T* result = nullptr;
        if (autoCreate && !s.destroySingletonCalled) {
            const std::string& name = lang::TypeOf<T>().Name();
            engine::GameObject* object = engine::GameObject::Create(name);
            result = object->AddComponent<T>();  // wakes at once and registers itself
            object->GetTransform()->SetParent(AutocreateRoot());
            CustomDebug::LogWarning("Create singleton : " + name);
            result = object->GetComponent<T>();
            if (!result) CustomDebug::LogError("Auto created object does not have component " + name);
        }
        s.instanceT = result;
        return result;
    }
    /// A component woke: counted, and registered when it is the only one.
    static void InternalAwake(T* instance) {
        State& s = Get();
        ++s.globalInstanceCount;
        if (s.globalInstanceCount > 1) {
            CustomDebug::LogWarning("More than one instance of singleton " + lang::TypeOf<T>().Name() +
                                    " woke; the first stays registered");
            return;
        }
        s.instanceT = instance;
    }
    /// A component was destroyed: the count drops, and at 0 the singleton ends.
    static void InternalDestroy() {
        State& s = Get();
        if (s.globalInstanceCount <= 0) {
            CustomDebug::LogWarning("Singleton " + lang::TypeOf<T>().Name() +
                                    " was destroyed more often than it woke");
            return;
        }
        if (--s.globalInstanceCount == 0) {
            s.instanceT = nullptr;
            s.destroySingletonCalled = true;
        }
    }
    static bool HasFoundInstance() { return Get().instanceT.Get() != nullptr; }
    static engine::Transform* AutocreateRoot() { return AutocreateSingletonRoot(); }

  private:
    struct State {
        engine::Ref<T> instanceT;
        int32_t globalInstanceCount = 0;
        bool destroySingletonCalled = false;
    };
    static State& Get() {
        // Registered once, with the state: Instance() is read every frame in places, and the reset table's
        // lock is process-wide. A reset keeps the registration.
        static State state = (StaticState::Register(&Reset), State());
        return state;
    }
    static void Reset() { Get() = State(); }
};

}  // namespace framework
