/*
 * Owns the game objects and components of the running engine and takes them through Awake,
 * OnEnable, Start, the per-frame callbacks, OnDisable and OnDestroy. Creating, attaching, enabling
 * and activating set flags and then call Sync, which compares the wanted state with live_ to pick
 * the callback. Destroy requests wait in a queue that EndFrame empties, and destroyed objects stay
 * in zombies_ until the end of it, so raw pointers held by a running pass can still be read. Scene
 * requests wait until no frame and no other load is in progress.
 */
#include "platform/engine/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/time/TimeState.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace engine {
namespace {

World* g_world = nullptr;
constexpr const char* kCategory = "engine";

// Turns "N6engine9TransformE" into "engine::Transform". The text comes from malloc, so it is
// copied and then freed here; on failure the mangled name is returned, and free accepts the null.
std::string Demangle(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : mangled;
    std::free(text);
    return out;
}

// Rethrows the stored exception to learn its type, so `error` must not be null. The handlers are
// tried in order: a lang::Exception gives its own type name before the general std::exception case
// can demangle one.
std::string DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const lang::Exception& e) {
        return std::string(e.TypeName()) + ": " + e.what();
    } catch (const std::exception& e) {
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

// ================================================================================================
// Construction, lookup, failures
// ================================================================================================

World::World() : mainThread_(std::this_thread::get_id()) {
    // Checked before anything is set up. The destructor does not run for an object whose
    // constructor throws, so g_world goes on naming the engine that is already running.
    if (g_world)
        throw lang::InvalidOperationException(
            "Engine: another engine is running; destroy it before creating one.");
    persistentScene_ = AddScene("DontDestroyOnLoad", true);
    activeScene_ = AddScene("", false);
    g_world = this;
}

World::~World() {
    // g_world is cleared only after this, because OnDisable and OnDestroy callbacks may still call
    // Require.
    DestroyEverything();
    g_world = nullptr;
}

World* World::Current() {
    return g_world;
}

World& World::Require(const char* caller) {
    if (!g_world)
        throw lang::InvalidOperationException(std::string(caller) +
                                              ": no engine is running; create an engine::Engine first.");
    if (std::this_thread::get_id() != g_world->mainThread_)
        throw lang::InvalidOperationException(std::string(caller) +
                                              ": engine objects belong to the main thread.");
    return *g_world;
}

std::string World::TypeName(const Object& object) {
    return Demangle(typeid(object).name());
}

// With "Awake", a component of type Door and an object named Gate, the text begins "Awake of Door
// on 'Gate' threw". Failures outside a component, such as those of scene builders, pass null and
// leave that middle part out.
void World::ReportFailure(const Component* component, std::string_view what, std::exception_ptr error) {
    std::string text(what);
    if (component) text += " of " + TypeName(*component) + " on '" + component->Name() + "'";
    text += " threw " + DescribeException(error);
    lang::Log::Error(kCategory, text);
}

// Visits parents before children. Returning false skips only the children of that object; its
// siblings are still visited, so a visitor that wants to stop altogether must keep returning
// false. The visitor must not add or remove children, since the loop runs over the live list.
void World::Walk(GameObject& root, const std::function<bool(GameObject&)>& visit) {
    if (!visit(root)) return;
    for (Transform* child : root.transform_->children_) Walk(*child->gameObject_, visit);
}

// ================================================================================================
// Objects and components
// ================================================================================================

GameObject* World::CreateGameObject(std::string name) {
    // Plain new instead of make_unique for the Transform below, whose constructor is private and
    // open to World as a friend.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    std::unique_ptr<Transform> transform(new Transform());
    transform->gameObject_ = object;
    transform->transform_ = transform.get();
    object->transform_ = transform.get();
    // The transform is always the first component. It does not go through Attach, so it never
    // enters the update lists.
    object->components_.push_back(std::move(transform));
    ++object->componentsVersion_;
    object->registryIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    // DestroyScene leaves no active scene when it removes the last ordinary one, so an object made
    // by a teardown callback gets a fresh unnamed scene here.
    if (!activeScene_) activeScene_ = AddScene("", false);
    object->scene_ = activeScene_;
    activeScene_->roots.push_back(object);
    object->activeInHierarchy_ = object->activeSelf_;
    Sync(*object->transform_);
    return object;
}

Component* World::Attach(GameObject& object, std::unique_ptr<Component> component) {
    if (!component) throw lang::ArgumentNullException("component");
    if (object.destroying_ || object.destroyed_)
        throw lang::InvalidOperationException("AddComponent: the game object is being destroyed.");
    if (component->gameObject_)
        throw lang::InvalidOperationException(
            "AddComponent: the component belongs to a game object already.");
    Component* c = component.get();
    c->gameObject_ = &object;
    c->transform_ = object.transform_;
    // An object waiting in the destroy queue still accepts components, but they inherit the
    // pending mark, so Start and the per-frame passes skip them.
    if (object.IsDestroyPending()) c->destroyPending_ = true;
    object.components_.push_back(std::move(component));
    ++object.componentsVersion_;
    // Joins all three lists whatever it implements. RunPerFrame drops it from a list after the
    // first call if the matching bit in callbacks_ is clear by then.
    updates_.Add(c, &Component::updateSlot_);
    fixedUpdates_.Add(c, &Component::fixedSlot_);
    lateUpdates_.Add(c, &Component::lateSlot_);
    // Outside an awake batch, Awake and OnEnable run in here, before the caller receives the
    // component.
    Sync(*c);
    return c;
}

// Brings a component in line with its flags, or puts it off while an awake batch is open. Safe to
// call repeatedly: SyncNow reads the flags afresh and does nothing when the state already fits.
void World::Sync(Component& c) {
    if (c.destroyed_ || !c.gameObject_) return;
    if (awakeBatchDepth_ > 0) {
        awakeBatch_.emplace_back(&c);
        return;
    }
    SyncNow(c);
}

// Awake runs once, the first time the object is active, even if the component is disabled.
// OnEnable and OnDisable then follow changes of live_. For a component under destruction `want` is
// false, so the only callback left here is OnDisable, and only if it was live.
void World::SyncNow(Component& c) {
    if (c.destroyed_ || !c.gameObject_) return;
    GameObject& object = *c.gameObject_;
    if (object.activeInHierarchy_ && !c.awoken_ && !c.destroying_) {
        // Set before the call, so a Sync made from inside Awake does not run Awake again.
        c.awoken_ = true;
        Guard(c, "Awake", [&] { c.Awake(); });
        if (c.destroyed_) return;
    }
    // Worked out after Awake, which may have disabled the component or deactivated its object; in
    // that case OnEnable does not follow.
    bool want = c.awoken_ && object.activeInHierarchy_ && c.enabled_ && !c.destroying_;
    if (want && !c.live_) {
        // Flipped before the callback, so that nested calls see the new state. If OnEnable
        // disables its own component, the inner Sync finds live_ true and runs OnDisable at once.
        c.live_ = true;
        if (!c.started_) QueueStart(c);
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!want && c.live_) {
        c.live_ = false;
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

// Only the outermost end does the work: with two batches open, the first call takes the depth from
// 2 to 1 and returns. Components then sync in the order they were queued, and whatever their
// callbacks create syncs at once because the depth is 0.
void World::EndAwakeBatch() {
    if (--awakeBatchDepth_ > 0) return;
    while (!awakeBatch_.empty() && awakeBatchDepth_ == 0) {
        // Taken out of the member first, since a callback may open a batch of its own and add to
        // awakeBatch_ during the loop.
        std::vector<Ref<Component>> batch = std::move(awakeBatch_);
        awakeBatch_.clear();
        for (const Ref<Component>& ref : batch)
            if (Component* c = ref.Get()) Sync(*c);
    }
}

void World::QueueStart(Component& c) {
    // A negative slot means not in the list, so a component that goes off and on again before the
    // start pass is queued once.
    if (c.startSlot_ < 0) starts_.Add(&c, &Component::startSlot_);
}

void World::SetActive(GameObject& object, bool active) {
    if (object.destroyed_ || object.activeSelf_ == active) return;
    // Changes even under an inactive parent. RefreshActivation then finds no effective change and
    // runs no callbacks, and the flag takes effect when the parent becomes active.
    object.activeSelf_ = active;
    RefreshActivation(object);
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    Sync(c);
}

void World::RefreshActivation(GameObject& object) {
    Transform* parent = object.transform_->parent_;
    bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
    // Flags first, for the whole subtree, so callbacks see the final state of their neighbours.
    std::vector<GameObject*> changed;
    std::function<void(GameObject&, bool)> collect = [&](GameObject& g, bool above) {
        bool now = g.activeSelf_ && above;
        // An object whose effective state stays the same cannot change its descendants either, so
        // the branch ends here. Example: activating a parent leaves a child with activeSelf_ false
        // as it was, along with all below it.
        if (now == g.activeInHierarchy_) return;
        g.activeInHierarchy_ = now;
        changed.push_back(&g);
        for (Transform* child : g.transform_->children_) collect(*child->gameObject_, now);
    };
    collect(object, parentActive);
    for (GameObject* g : changed) {
        // A callback of an earlier object may have destroyed this one.
        if (g->destroyed_) continue;
        if (!g->activeInHierarchy_) StopRoutinesOf(*g);
        // Copied because callbacks may add or remove components, which would invalidate iterators
        // into components_.
        std::vector<Component*> components;
        components.reserve(g->components_.size());
        for (auto& c : g->components_) components.push_back(c.get());
        for (Component* c : components) Sync(*c);
    }
}

void World::StopRoutinesOf(GameObject& object) {
    for (auto& c : object.components_)
        if (c->isBehaviour_) static_cast<Behaviour*>(c.get())->StopAllCoroutines();
}

void World::DontDestroyOnLoad(GameObject& root) {
    if (root.destroyed_) return;
    if (root.transform_->parent_) {
        lang::Log::Warning(kCategory, "DontDestroyOnLoad: '" + root.name_ +
                                          "' has a parent; only root objects are kept across scene loads.");
        return;
    }
    if (root.scene_ == persistentScene_) return;
    // Must come before InsertRoot: RemoveRoot finds the list through scene_, which InsertRoot
    // overwrites.
    RemoveRoot(root);
    InsertRoot(root, persistentScene_, persistentScene_->roots.size());
    SetSceneOfHierarchy(root, persistentScene_);
}

void World::RemoveRoot(GameObject& object) {
    if (!object.scene_) return;
    auto& roots = object.scene_->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
}

void World::InsertRoot(GameObject& object, SceneData* scene, size_t index) {
    auto& roots = scene->roots;
    // An index past the end appends: 9 in a scene with three roots becomes 3.
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots.size())), &object);
    object.scene_ = scene;
}

void World::SetSceneOfHierarchy(GameObject& object, SceneData* scene) {
    Walk(object, [scene](GameObject& g) {
        g.scene_ = scene;
        return true;
    });
}

// ================================================================================================
// Destruction
// ================================================================================================

void World::RequestDestroy(Object& object) {
    if (dynamic_cast<Transform*>(&object))
        throw lang::InvalidOperationException(
            "Destroy: a Transform cannot be destroyed; destroy its game object instead.");
    // This also covers descendants of an object already requested, which the walk below has
    // marked.
    if (object.destroyPending_) return;
    if (auto* g = dynamic_cast<GameObject*>(&object)) {
        // Marks the whole subtree now, so Start, per-frame callbacks and delayed calls stop at
        // once although destruction comes later. Only the top object is queued, as
        // DestroyObjectNow gathers the rest itself.
        Walk(*g, [](GameObject& x) {
            x.destroyPending_ = true;
            for (auto& c : x.components_) c->destroyPending_ = true;
            return true;
        });
    } else {
        object.destroyPending_ = true;
    }
    destroyQueue_.emplace_back(&object);
}

void World::DestroyImmediate(Object& object) {
    if (dynamic_cast<Transform*>(&object))
        throw lang::InvalidOperationException(
            "DestroyImmediate: a Transform cannot be destroyed; destroy its game object instead.");
    DestroyNow(object);
}

void World::DestroyNow(Object& object) {
    if (auto* g = dynamic_cast<GameObject*>(&object))
        DestroyObjectNow(*g);
    else if (auto* c = dynamic_cast<Component*>(&object))
        DestroyComponentNow(*c);
}

// Works in phases over a list of the subtree taken at the start: mark all, disable all, OnDestroy
// for all, then detach the root and retire the objects. Callbacks can therefore still reach their
// neighbours in the tree, which are retired only in the last phase.
void World::DestroyObjectNow(GameObject& root) {
    if (root.destroying_ || root.destroyed_) return;
    std::vector<GameObject*> tree;
    Walk(root, [&](GameObject& g) {
        if (g.destroying_) return false;
        tree.push_back(&g);
        return true;
    });
    for (GameObject* g : tree) {
        // Set on the whole tree before any callback, so a nested destroy of one of these objects
        // returns at once.
        g->destroying_ = true;
        g->destroyPending_ = true;
    }
    // Routines stop and OnDisable runs for the whole tree before any OnDestroy.
    for (GameObject* g : tree) {
        StopRoutinesOf(*g);
        std::vector<Component*> components;
        for (auto& c : g->components_) components.push_back(c.get());
        for (Component* c : components) {
            c->destroying_ = true;
            c->destroyPending_ = true;
            // SyncNow rather than Sync: in an open awake batch, Sync would put OnDisable off until
            // after OnDestroy.
            SyncNow(*c);
        }
    }
    for (GameObject* g : tree) {
        std::vector<Component*> components;
        for (auto& c : g->components_) components.push_back(c.get());
        // A component that never woke, for instance on an object that was never active, gets no
        // OnDestroy.
        for (Component* c : components)
            if (c->awoken_ && !c->destroyed_) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    // Children attached during the callbacks go first, through the whole sequence of their own.
    for (GameObject* g : tree)
        for (Transform* child : std::vector<Transform*>(g->transform_->children_))
            if (!child->gameObject_->destroying_) DestroyObjectNow(*child->gameObject_);
    // Detach the root from its parent or its scene.
    if (Transform* parent = root.transform_->parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root.transform_), siblings.end());
        root.transform_->parent_ = nullptr;
    } else {
        RemoveRoot(root);
    }
    for (GameObject* g : tree) FinalizeObject(*g);
}

void World::FinalizeObject(GameObject& object) {
    for (auto& c : object.components_) {
        Unlist(*c);
        c->destroyed_ = true;
        c->live_ = false;
        c->life_->object = nullptr;
    }
    object.destroyed_ = true;
    object.life_->object = nullptr;
    size_t i = object.registryIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[i]);
    // Removes in constant time by moving the last object into the gap: taking index 1 out of five
    // moves the object at 4 to 1 and updates its registryIndex_. When the object is itself the
    // last, its entry is already null after the move and must not be dereferenced.
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->registryIndex_ = i;
    }
    objects_.pop_back();
    // Kept, not freed, because this can run inside a callback of the very object being destroyed.
    zombies_.push_back(std::move(owned));
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroying_ || c.destroyed_) return;
    c.destroying_ = true;
    c.destroyPending_ = true;
    if (c.isBehaviour_) static_cast<Behaviour&>(c).StopAllCoroutines();
    SyncNow(c);
    if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    Unlist(c);
    c.destroyed_ = true;
    c.live_ = false;
    c.life_->object = nullptr;
    auto& list = c.gameObject_->components_;
    // Looked up only now, since the callbacks above may have changed the component list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        zombies_.push_back(std::move(*it));
        list.erase(it);
        ++c.gameObject_->componentsVersion_;
    }
}

void World::Unlist(Component& c) {
    updates_.Remove(&c, &Component::updateSlot_);
    fixedUpdates_.Remove(&c, &Component::fixedSlot_);
    lateUpdates_.Remove(&c, &Component::lateSlot_);
    starts_.Remove(&c, &Component::startSlot_);
}

// Requests made by the callbacks go into a fresh queue and are handled in the same call, by the
// next turn of the outer loop.
void World::RunDestroyQueue() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<Object>& ref : batch)
            if (Object* o = ref.Get()) DestroyNow(*o);
    }
}

void World::DestroyEverything() {
    if (shuttingDown_) return;
    // Stays set, so a second call does nothing, and it keeps DrainSceneRequests from starting
    // loads during teardown.
    shuttingDown_ = true;
    // Teardown callbacks may create objects; give up after a few rounds rather than loop forever.
    for (int round = 0; round < 16; ++round) {
        // Pointers are gathered first because DestroyScene erases from scenes_. Scenes created by
        // teardown callbacks are picked up in the next round.
        std::vector<SceneData*> scenes;
        for (auto& s : scenes_)
            if (!s->persistent) scenes.push_back(s.get());
        for (SceneData* s : scenes) DestroyScene(*s);
        for (GameObject* g : std::vector<GameObject*>(persistentScene_->roots)) DestroyObjectNow(*g);
        if (objects_.empty()) break;
    }
    if (!objects_.empty())
        lang::Log::Error(kCategory, "Engine: objects kept being created while the engine shut down; " +
                                        std::to_string(objects_.size()) + " were freed without OnDestroy.");
    routines_.Clear();
    invokes_.clear();
    destroyQueue_.clear();
    awakeBatch_.clear();
    zombies_.clear();
    objects_.clear();
    activeScene_ = nullptr;
}

// ================================================================================================
// Frame passes
// ================================================================================================

void World::ComponentList::Compact(int Component::*slot) {
    // Closes the null gaps and keeps the order: [A, null, B] becomes [A, B], and B's slot goes
    // from 2 to 1. It runs after a pass, never in the middle, as the pass walks items by index.
    if (holes == 0) return;
    size_t w = 0;
    for (Component* c : items) {
        if (!c) continue;
        c->*slot = static_cast<int>(w);
        items[w++] = c;
    }
    items.resize(w);
    holes = 0;
}

void World::RunStartPass() {
    // Components that become ready during the pass (made in a Start) are started in the same pass.
    for (size_t i = 0; i < starts_.items.size(); ++i) {
        Component* c = starts_.items[i];
        if (!c) continue;
        starts_.Remove(c, &Component::startSlot_);
        if (c->started_ || !c->live_ || c->destroyPending_) continue;  // re-queued when enabled again
        // Set before the call, so Start runs at most once even if it throws or switches its
        // component off and on.
        c->started_ = true;
        Guard(*c, "Start", [&] { c->Start(); });
    }
    starts_.items.clear();
    starts_.holes = 0;
}

void World::RunPerFrame(ComponentList& list, int Component::*slot, uint8_t flag,
                        void (Component::*callback)(), const char* what) {
    size_t n = list.items.size();  // components added during the pass start next frame
    for (size_t i = 0; i < n; ++i) {
        // Read by index each turn, since a callback that attaches a component may reallocate
        // items.
        Component* c = list.items[i];
        if (!c || !c->live_ || !c->started_ || c->destroyPending_) continue;
        Guard(*c, what, [&] { (c->*callback)(); });
        // The entry is compared again because the callback may have destroyed c and so taken it
        // out of the list.
        if (list.items[i] == c && !(c->callbacks_ & flag)) list.Remove(c, slot);
    }
    list.Compact(slot);
}

void World::RunFixedUpdatePass() {
    RunPerFrame(fixedUpdates_, &Component::fixedSlot_, Component::kHasFixedUpdate, &Component::FixedUpdate,
                "FixedUpdate");
}

void World::RunUpdatePass() {
    RunPerFrame(updates_, &Component::updateSlot_, Component::kHasUpdate, &Component::Update, "Update");
}

void World::RunLateUpdatePass() {
    RunPerFrame(lateUpdates_, &Component::lateSlot_, Component::kHasLateUpdate, &Component::LateUpdate,
                "LateUpdate");
}

// The order matters: scene requests are refused while inFrame_ is true, and both steps before the
// release add to zombies_, so memory is freed last.
void World::EndFrame() {
    RunDestroyQueue();
    inFrame_ = false;
    DrainSceneRequests();
    // Moved to a local so that anything added to zombies_ while destructors run lands in the
    // emptied member and waits for a later release.
    std::vector<std::unique_ptr<Object>> dead = std::move(zombies_);
    zombies_.clear();
    dead.clear();
}

std::vector<Component*> World::LiveComponents() {
    std::vector<Component*> live;
    for (auto& s : scenes_)
        for (GameObject* root : s->roots)
            Walk(*root, [&](GameObject& g) {
                // Nothing below an inactive object is active, so the branch can be skipped.
                if (!g.activeInHierarchy_) return false;
                for (auto& c : g.components_)
                    if (c->live_) live.push_back(c.get());
                return true;
            });
    return live;
}

void World::BroadcastApplicationPause(bool paused) {
    // The list is a snapshot, and an earlier callback may have disabled or destroyed a later
    // entry, hence the second look at live_.
    for (Component* c : LiveComponents())
        if (c->live_) Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
    for (Component* c : LiveComponents())
        if (c->live_) Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

void World::BroadcastApplicationQuit() {
    for (Component* c : LiveComponents())
        if (c->live_) Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

// ================================================================================================
// Delayed calls
// ================================================================================================

void World::AddInvoke(Behaviour& owner, std::string name, lang::Delegate<void()> call, float delay) {
    InvokeEntry e;
    e.owner = Ref<Behaviour>(&owner);
    e.name = std::move(name);
    e.call = std::move(call);
    // Negative and NaN delays count as zero, because the comparison is false for both.
    e.due = Time::Get().time + (delay > 0.0f ? delay : 0.0f);
    e.seq = ++invokeSeq_;
    invokes_.push_back(std::move(e));
}

// A null name or call matches anything, so both null cancels all calls of the owner. Entries are
// only marked, because RunInvokePass may be walking the list by index; it erases them when it
// finishes.
void World::CancelInvokes(const Behaviour& owner, const std::string* name,
                          const lang::Delegate<void()>* call) {
    for (InvokeEntry& e : invokes_) {
        if (e.cancelled || e.owner.Get() != &owner) continue;
        if (name && e.name != *name) continue;
        if (call && !(e.call == *call)) continue;
        e.cancelled = true;
    }
}

bool World::HasInvoke(const Behaviour& owner, const std::string* name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner.Get() == &owner && (!name || e.name == *name);
    });
}

// Runs due calls in the order they were added, not by due time: with A due at 2.0 added before B
// due at 1.5, a pass at 2.1 runs A first.
void World::RunInvokePass() {
    const double now = Time::Get().time;
    const uint64_t passStart = invokeSeq_;
    size_t n = invokes_.size();  // calls added by calls wait for the next pass
    for (size_t i = 0; i < n; ++i) {
        InvokeEntry& e = invokes_[i];
        if (e.cancelled) continue;
        Behaviour* owner = e.owner.Get();
        if (!owner) {
            e.cancelled = true;
            continue;
        }
        // The small margin absorbs rounding in the sum of time and delay. An entry whose owner is
        // pending destruction stays until the owner is gone.
        if (owner->destroyPending_ || e.seq > passStart || now + 1e-9 < e.due) continue;
        // Marked before the call, so HasInvoke no longer counts it and the call can schedule
        // itself again under the same name.
        e.cancelled = true;
        lang::Delegate<void()> call = e.call;  // the list may grow while it runs
        std::string what = e.name.empty() ? std::string("Invoke") : "Invoke '" + e.name + "'";
        Guard(*owner, what, [&] { call(); });
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// ================================================================================================
// Scenes
// ================================================================================================

SceneData* World::AddScene(std::string name, bool persistent) {
    // Each scene is allocated on its own, so pointers such as activeScene_ and the objects' scene_
    // stay valid when scenes_ grows.
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle_++;
    scene->name = std::move(name);
    scene->persistent = persistent;
    scenes_.push_back(std::move(scene));
    return scenes_.back().get();
}

SceneData* World::FindScene(int handle) const {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

void World::RegisterScene(const std::string& name, SceneManager::Builder build) {
    if (name.empty()) throw lang::ArgumentException("SceneManager: a scene needs a name.", "name");
    if (!build) throw lang::ArgumentNullException("build");
    if (sceneBuilders_.count(name))
        throw lang::ArgumentException("SceneManager: a scene named '" + name + "' is registered already.",
                                      "name");
    sceneBuilders_.emplace(name, std::move(build));
}

void World::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsSceneRegistered(name))
        throw lang::ArgumentException("SceneManager: no scene named '" + name + "' is registered.", "name");
    // Runs before returning when no frame or load is in progress. Otherwise it waits for EndFrame
    // or for the drain loop that is running the current load.
    sceneRequests_.push_back({true, name, mode});
    DrainSceneRequests();
}

bool World::UnloadScene(const std::string& name) {
    bool found = std::any_of(scenes_.begin(), scenes_.end(),
                             [&](const auto& s) { return !s->persistent && s->name == name; });
    if (!found) return false;
    sceneRequests_.push_back({false, name, LoadSceneMode::Single});
    DrainSceneRequests();
    // True means the scene was found and the request queued; during a frame the scene is still
    // there when this returns.
    return true;
}

void World::DrainSceneRequests() {
    while (!sceneRequests_.empty() && !inFrame_ && !loadingScene_ && !shuttingDown_) {
        // Taken out of the queue before it runs, as a scene builder may call LoadScene and append
        // to the same vector.
        SceneRequest request = std::move(sceneRequests_.front());
        sceneRequests_.erase(sceneRequests_.begin());
        ExecuteSceneRequest(request);
    }
}

void World::ExecuteSceneRequest(const SceneRequest& request) {
    loadingScene_ = true;
    if (!request.load) {
        for (auto& s : scenes_)
            if (!s->persistent && s->name == request.name) {
                // Erases the scene from scenes_, which invalidates this loop, so the break must
                // follow.
                DestroyScene(*s);
                break;
            }
        loadingScene_ = false;
        return;
    }
    SceneData* previous = activeScene_;
    std::vector<SceneData*> old;
    if (request.mode == LoadSceneMode::Single)
        for (auto& s : scenes_)
            if (!s->persistent) old.push_back(s.get());
    // The new scene is active before the old ones go, so objects made while they go land in it.
    SceneData* scene = AddScene(request.name, false);
    activeScene_ = scene;
    for (SceneData* s : old) DestroyScene(*s);
    // Objects made by the builder wake only once it has finished, so their Awake sees the complete
    // scene. If the builder throws, what it made so far stays and is woken too.
    BeginAwakeBatch();
    try {
        sceneBuilders_.at(request.name)();
    } catch (...) {
        ReportFailure(nullptr, "Building scene '" + request.name + "'", std::current_exception());
    }
    EndAwakeBatch();
    if (request.mode == LoadSceneMode::Additive && previous && FindScene(previous->handle) == previous)
        activeScene_ = previous;
    // Cleared before the event, so a sceneLoaded handler outside a frame can load another scene at
    // once.
    loadingScene_ = false;
    try {
        sceneLoaded_.Raise(Scene(scene->handle), request.mode);
    } catch (...) {
        ReportFailure(nullptr, "A sceneLoaded handler", std::current_exception());
    }
}

void World::DestroyScene(SceneData& scene) {
    // Each round works on a copy, since destroying a root removes it from the list. Further rounds
    // catch roots created by OnDisable or OnDestroy, up to 16 rounds.
    for (int round = 0; round < 16 && !scene.roots.empty(); ++round)
        for (GameObject* g : std::vector<GameObject*>(scene.roots)) DestroyObjectNow(*g);
    // Made while the scene data still exists; after the erase below, `scene` refers to freed
    // memory and only this handle may be used.
    Scene gone(scene.handle);
    if (activeScene_ == &scene) activeScene_ = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    // Without a break the last match wins, so the most recently added ordinary scene becomes
    // active. With none left it stays null until CreateGameObject adds one.
    if (!activeScene_)
        for (auto& s : scenes_)
            if (!s->persistent) activeScene_ = s.get();
    try {
        sceneUnloaded_.Raise(gone);
    } catch (...) {
        ReportFailure(nullptr, "A sceneUnloaded handler", std::current_exception());
    }
}

// ================================================================================================
// Searches over the loaded scenes
// ================================================================================================

namespace detail {

// Appends matches to `out`, which must be empty on entry when firstOnly is set, because a
// non-empty list is taken as found. The persistent scene is searched last, so a match in an
// ordinary scene wins.
void FindSceneComponents(ComponentMatch match, bool includeInactive, bool firstOnly,
                         std::vector<Component*>& out) {
    World& world = World::Require("FindObjectOfType");
    auto visitScene = [&](SceneData& s) {
        for (GameObject* root : s.roots) {
            World::Walk(*root, [&](GameObject& g) {
                // Returning false after a match only skips that object's children, so the siblings
                // still to come are turned away here.
                if (firstOnly && !out.empty()) return false;
                if (!includeInactive && !g.ActiveInHierarchy()) return false;
                for (Component* c : g.GetAllComponents())
                    if (match(c)) {
                        out.push_back(c);
                        if (firstOnly) return false;
                    }
                return true;
            });
            if (firstOnly && !out.empty()) return;
        }
    };
    for (auto& s : world.Scenes())
        if (!s->persistent) visitScene(*s);
    if (!(firstOnly && !out.empty())) visitScene(*world.PersistentScene());
}

}  // namespace detail
}  // namespace engine
