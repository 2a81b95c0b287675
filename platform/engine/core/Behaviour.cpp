/*
 * Connects a behaviour to the World, which carries out enable changes and delayed calls, and to
 * its routine runner. Names are resolved through the registry built by the Register templates,
 * then handed on as routines or delegates. The behaviour holds its routines only weakly, so
 * stopping them means locking the live ones first. Operations that start something require a
 * World, while cancelling, querying and StopAllCoroutines quietly do nothing without one.
 */
#include "platform/engine/core/Behaviour.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/time/RoutineRunner.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {
constexpr const char* kCategory = "engine";
}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (!GetGameObject()) {
        enabled_ = enabled;  // not attached yet: takes effect when it is
        return;
    }
    World::Require("Behaviour::SetEnabled").SetEnabled(*this, enabled);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    World& world = World::Require("StartCoroutine");
    if (!routine) return {};
    // Only the object's activity is tested, not the enabled switch, so a disabled behaviour on an
    // active object can still start routines.
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) {
        lang::Log::Error(kCategory, "StartCoroutine: '" + Name() + "' is inactive, so the routine of " +
                                        World::TypeName(*this) + " was not started.");
        return {};
    }
    PruneRoutines();
    return RoutineHandle(world.Routines().Start(this, std::move(routine), std::string()));
}

RoutineHandle Behaviour::StartNamed(const std::string& name, std::any argument) {
    World& world = World::Require("StartCoroutine");
    // The registry does not exist until something is registered, hence the null test before the
    // lookup.
    if (!names_ || !names_->routines.count(name)) {
        lang::Log::Error(kCategory, "StartCoroutine: " + World::TypeName(*this) + " on '" + Name() +
                                        "' has no routine named '" + name + "'.");
        return {};
    }
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) {
        lang::Log::Error(kCategory, "StartCoroutine: '" + Name() + "' is inactive, so routine '" + name +
                                        "' of " + World::TypeName(*this) + " was not started.");
        return {};
    }
    // The argument is converted here, so a mismatch throws before anything has been started.
    Routine routine = names_->routines.at(name)(argument);
    PruneRoutines();
    return RoutineHandle(world.Routines().Start(this, std::move(routine), name));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    World& world = World::Require("StopCoroutine");
    auto state = handle.state_.lock();
    // An expired handle, or one belonging to another behaviour, is ignored.
    if (state && state->owner == this) world.Routines().Stop({state.get()});
}

void Behaviour::StopCoroutine(const std::string& name) {
    World& world = World::Require("StopCoroutine");
    // These shared pointers keep the states alive while Stop works on the raw ones. Collecting
    // first also means the loop does not depend on what Stop does to routines_.
    std::vector<std::shared_ptr<detail::RoutineState>> matching;
    for (auto& weak : routines_)
        if (auto s = weak.lock(); s && !s->finished && s->name == name) matching.push_back(s);
    std::vector<detail::RoutineState*> states;
    for (auto& s : matching) states.push_back(s.get());
    world.Routines().Stop(std::move(states));
}

void Behaviour::StopAllCoroutines() {
    World* world = World::Current();
    if (!world || routines_.empty()) return;
    std::vector<std::shared_ptr<detail::RoutineState>> all;
    for (auto& weak : routines_)
        if (auto s = weak.lock(); s && !s->finished) all.push_back(s);
    // Cleared before Stop runs, so an entry added during the stop is not wiped along with the old
    // ones.
    routines_.clear();
    std::vector<detail::RoutineState*> states;
    for (auto& s : all) states.push_back(s.get());
    world->Routines().Stop(std::move(states));
}

// Run before each start, so entries of finished or destroyed routines do not pile up on a
// behaviour that starts many.
void Behaviour::PruneRoutines() {
    std::erase_if(routines_, [](const std::weak_ptr<detail::RoutineState>& w) {
        auto s = w.lock();
        return !s || s->finished;
    });
}

void Behaviour::Invoke(const std::string& name, float delay) {
    World& world = World::Require("Invoke");
    // Checked at the call, so a wrong name is reported now rather than when the delay ends.
    if (!names_ || !names_->methods.count(name)) {
        lang::Log::Error(kCategory, "Invoke: " + World::TypeName(*this) + " on '" + Name() +
                                        "' has no method named '" + name + "'.");
        return;
    }
    world.AddInvoke(*this, name, names_->methods.at(name), delay);
}

void Behaviour::Invoke(lang::Delegate<void()> method, float delay) {
    // An empty delegate is dropped before the World is required, so this case does not need a
    // running engine.
    if (!method) return;
    World::Require("Invoke").AddInvoke(*this, std::string(), std::move(method), delay);
}

void Behaviour::CancelInvoke() {
    // The two pointers narrow the cancel by name or by method; with both null, neither restricts
    // it.
    if (World* world = World::Current()) world->CancelInvokes(*this, nullptr, nullptr);
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (World* world = World::Current()) world->CancelInvokes(*this, &name, nullptr);
}

void Behaviour::CancelInvoke(const lang::Delegate<void()>& method) {
    if (World* world = World::Current()) world->CancelInvokes(*this, nullptr, &method);
}

bool Behaviour::IsInvoking() const {
    World* world = World::Current();
    // A null name asks about any pending call of this behaviour.
    return world && world->HasInvoke(*this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    World* world = World::Current();
    return world && world->HasInvoke(*this, &name);
}

void DescribeType(lang::TypeBuilder<Behaviour>& t) {
    t.Named("Engine.Behaviour").Base<Component>();
}

}  // namespace engine
