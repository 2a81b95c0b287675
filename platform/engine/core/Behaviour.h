#pragma once
// A component with an enabled switch, routines and calls by name: the base of game and framework
// components. See Component.h for the callbacks.
//
// Routines started here (StartCoroutine) belong to this behaviour: they stop when it is destroyed or
// when its game object stops being active in the hierarchy. Switching the behaviour off (SetEnabled)
// leaves them running. Starting one while the object is inactive logs an error and starts nothing.
//
// Names: a behaviour registers the routines and methods it offers by name (usually in its constructor):
//     RegisterRoutine("WaitAndDo", &Tweener::WaitAndDo);     // Routine WaitAndDo(float)
//     RegisterMethod("Hide", &Panel::Hide);                  // void Hide()
// then StartCoroutine("WaitAndDo", 0.5f), StopCoroutine("WaitAndDo"), Invoke("Hide", 1.0f).
// An unknown name logs an error and does nothing (names come from scene data).

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Exceptions.h"

namespace engine {

class Behaviour : public Component {
  public:
    bool Enabled() const { return enabled_; }
    /// Runs OnEnable / OnDisable at once when that changes IsActiveAndEnabled.
    void SetEnabled(bool enabled);

    /// Starts the routine on this behaviour; its first step runs before this returns.
    RoutineHandle StartCoroutine(Routine routine);
    /// Starts the routine registered under `name`, without an argument.
    RoutineHandle StartCoroutine(const std::string& name) { return StartNamed(name, std::any()); }
    /// Starts the routine registered under `name` with one argument (numbers convert to the parameter's
    /// type; anything else must match it exactly, or InvalidCastException is thrown).
    template <class A>
    RoutineHandle StartCoroutine(const std::string& name, A&& argument) {
        return StartNamed(name, std::any(std::forward<A>(argument)));
    }
    void StopCoroutine(const RoutineHandle& handle);
    /// Stops every routine of this behaviour started under `name`.
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    /// Calls the method registered under `name` after `delay` game seconds (in the routine pass; 0 or less:
    /// the next pass). Calls run while this behaviour exists, enabled or not, active or not.
    void Invoke(const std::string& name, float delay);
    /// Calls `method` after `delay` game seconds; CancelInvoke(method) finds it by delegate identity.
    void Invoke(lang::Delegate<void()> method, float delay);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    void CancelInvoke(const lang::Delegate<void()>& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    ~Behaviour() override;

  protected:
    Behaviour() { isBehaviour_ = true; }

    template <class T>
    void RegisterRoutine(std::string name, Routine (T::*routine)()) {
        T* self = Self<T>();
        Registry().routines[std::move(name)] = [self, routine](const std::any&) {
            return (self->*routine)();
        };
    }
    template <class T, class A>
    void RegisterRoutine(std::string name, Routine (T::*routine)(A)) {
        T* self = Self<T>();
        std::string label = name;
        Registry().routines[std::move(name)] = [self, routine, label](const std::any& argument) {
            return (self->*routine)(ArgumentAs<std::decay_t<A>>(argument, label));
        };
    }
    template <class T>
    void RegisterMethod(std::string name, void (T::*method)()) {
        Registry().methods[std::move(name)] = lang::Delegate<void()>(Self<T>(), method);
    }

  private:
    friend class World;
    friend class detail::RoutineRunner;

    struct Names {
        std::unordered_map<std::string, std::function<Routine(const std::any&)>> routines;
        std::unordered_map<std::string, lang::Delegate<void()>> methods;
    };

    Names& Registry() {
        if (!names_) names_ = std::make_unique<Names>();
        return *names_;
    }
    template <class T>
    T* Self() {
        static_assert(std::is_base_of_v<Behaviour, T>, "Register...: T must be this behaviour's class");
        T* self = dynamic_cast<T*>(this);
        if (!self)
            throw lang::InvalidCastException(
                "Behaviour: a routine or method was registered on another class.");
        return self;
    }
    RoutineHandle StartNamed(const std::string& name, std::any argument);
    void PruneRoutines();

    /// Exact type, or a number converted to A.
    template <class A>
    static A ArgumentAs(const std::any& argument, const std::string& name) {
        if (const A* exact = std::any_cast<A>(&argument)) return *exact;
        if constexpr (std::is_arithmetic_v<A>) {
            if (auto* v = std::any_cast<int>(&argument)) return static_cast<A>(*v);
            if (auto* v = std::any_cast<float>(&argument)) return static_cast<A>(*v);
            if (auto* v = std::any_cast<double>(&argument)) return static_cast<A>(*v);
            if (auto* v = std::any_cast<long>(&argument)) return static_cast<A>(*v);
            if (auto* v = std::any_cast<long long>(&argument)) return static_cast<A>(*v);
            if (auto* v = std::any_cast<unsigned>(&argument)) return static_cast<A>(*v);
            if (auto* v = std::any_cast<bool>(&argument)) return static_cast<A>(*v);
        }
        throw lang::InvalidCastException("StartCoroutine: the argument does not fit routine '" + name + "'.");
    }

    std::unique_ptr<Names> names_;
    std::vector<std::weak_ptr<detail::RoutineState>> routines_;
};

/// "Engine.Behaviour" in the type registry.
void DescribeType(lang::TypeBuilder<Behaviour>& t);

}  // namespace engine
