/*
 * Covers what a game object does for itself and passes the rest on: creation, activation and
 * attaching go to the World. Component lookups scan components_ in order, while the typed lookup
 * keeps one cached list per key and refills it when componentsVersion_ has moved. Searches through
 * children and parents follow the transforms, and the static searches by name or tag share
 * VisitActive, so they see active objects only. A search that finds nothing answers null or an
 * empty list.
 */
#include "platform/engine/core/GameObject.h"

#include <algorithm>

#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// Empty parts are dropped, so "/a//b/" gives "a" and "b", and "" or "/" gives none. The parts are
// views into path and last only as long as its text does.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Calls visit for every active object of the loaded scenes (scene order, then the persistent scene),
// depth first; visit returns true to stop.
bool VisitActive(const std::function<bool(GameObject&)>& visit) {
    World& world = World::Require("GameObject::Find");
    bool stop = false;
    auto scan = [&](SceneData& s) {
        // Loops over a copy of the roots, so a change to the scene's list during a visit can't
        // invalidate the iteration.
        for (GameObject* root : std::vector<GameObject*>(s.roots)) {
            World::Walk(*root, [&](GameObject& g) {
                // False keeps Walk out of this object's children, so an inactive object hides its
                // whole subtree. Once stop is set, whatever Walk still offers is turned away here
                // as well.
                if (stop || !g.ActiveInHierarchy()) return false;
                if (visit(g)) stop = true;
                return !stop;
            });
            if (stop) return;
        }
    };
    // The persistent scene is passed over in this loop because it is scanned last, below.
    for (auto& s : world.Scenes())
        if (!s->persistent && !stop) scan(*s);
    if (!stop) scan(*world.PersistentScene());
    return stop;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject* GameObject::Create(std::string name) {
    return World::Require("GameObject::Create").CreateGameObject(std::move(name));
}

void GameObject::SetActive(bool active) {
    World::Require("GameObject::SetActive").SetActive(*this, active);
}

namespace {
// One count for all objects: a caller that kept an earlier value can tell that some layer has
// changed since, but not whose. Setting the layer an object already has doesn't count.
uint64_t g_layerChanges = 0;
}  // namespace

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw lang::ArgumentOutOfRangeException("layer", "GameObject::SetLayer: a layer is 0 to 31.");
    if (layer == layer_) return;
    layer_ = layer;
    ++g_layerChanges;
}

uint64_t GameObject::LayerChanges() {
    return g_layerChanges;
}

Scene GameObject::GetScene() const {
    // An object that is in no scene yields handle 0.
    return Scene(scene_ ? scene_->handle : 0);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    return World::Require("GameObject::AddComponent").Attach(*this, std::move(component));
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (auto& c : components_) all.push_back(c.get());
    return all;
}

Component* GameObject::FindComponent(detail::ComponentMatch match) const {
    for (auto& c : components_)
        if (match(c.get())) return c.get();
    return nullptr;
}

// The span views the cached list. A call with the same key after the components have changed
// refills that list, so don't hold the span across such a change.
std::span<const detail::TypedComponent> GameObject::TypedComponents(const void* key,
                                                                    void* (*cast)(Component*)) const {
    auto it = std::find_if(typedLists_.begin(), typedLists_.end(),
                           [key](const TypedList& l) { return l.key == key; });
    if (it == typedLists_.end())
        it = typedLists_.insert(typedLists_.end(), TypedList{key, ~componentsVersion_, {}});
    if (it->version != componentsVersion_) {
        it->list.clear();
        // The cast pointer is stored beside the component because, with multiple inheritance, its
        // address may differ from the Component pointer. Null from cast means the type doesn't
        // match.
        for (auto& c : components_)
            if (void* typed = cast(c.get())) it->list.push_back({c.get(), typed});
        it->version = componentsVersion_;
    }
    return it->list;
}

std::vector<Component*> GameObject::FindComponents(detail::ComponentMatch match) const {
    std::vector<Component*> found;
    for (auto& c : components_)
        if (match(c.get())) found.push_back(c.get());
    return found;
}

Component* GameObject::FindFirstInChildren(detail::ComponentMatch match, bool includeInactive) const {
    // Returning here gives up the whole branch, since nothing below an inactive object is active
    // in the hierarchy.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    // Its own components come before its children, and each child's branch is searched to the
    // bottom before the next child.
    if (Component* c = FindComponent(match)) return c;
    for (Transform* child : transform_->children_)
        if (Component* c = child->gameObject_->FindFirstInChildren(match, includeInactive)) return c;
    return nullptr;
}

std::vector<Component*> GameObject::FindAllInChildren(detail::ComponentMatch match,
                                                      bool includeInactive) const {
    std::vector<Component*> found;
    // Walk takes a non-const object; the cast is sound because the visitor only reads.
    World::Walk(const_cast<GameObject&>(*this), [&](GameObject& g) {
        if (!includeInactive && !g.activeInHierarchy_) return false;
        for (auto& c : g.components_)
            if (match(c.get())) found.push_back(c.get());
        return true;
    });
    return found;
}

Component* GameObject::FindFirstInParents(detail::ComponentMatch match, bool includeInactive) const {
    for (const GameObject* g = this; g;
         g = g->transform_->parent_ ? g->transform_->parent_->gameObject_ : nullptr) {
        // Unlike the search through children, an inactive object is only skipped and the climb
        // goes on: an inactive child can still find a component on its active parent.
        if (!includeInactive && !g->activeInHierarchy_) continue;
        if (Component* c = g->FindComponent(match)) return c;
    }
    return nullptr;
}

std::vector<Component*> GameObject::FindAllInParents(detail::ComponentMatch match,
                                                     bool includeInactive) const {
    std::vector<Component*> found;
    // Starts at the object itself, so the results run from nearest to farthest.
    for (const GameObject* g = this; g;
         g = g->transform_->parent_ ? g->transform_->parent_->gameObject_ : nullptr) {
        if (!includeInactive && !g->activeInHierarchy_) continue;
        for (auto& c : g->components_)
            if (match(c.get())) found.push_back(c.get());
    }
    return found;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::vector<std::string_view> parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    // "/Canvas/Menu" accepts only a root named Canvas, while "Canvas/Menu" accepts a Canvas at any
    // depth.
    bool rootOnly = !nameOrPath.empty() && nameOrPath.front() == '/';
    GameObject* result = nullptr;
    VisitActive([&](GameObject& g) {
        if (g.name_ != parts.front()) return false;
        if (rootOnly && g.transform_->parent_) return false;
        Transform* t = g.transform_;
        // Follows the remaining parts one level at a time. If one is missing, the visitor returns
        // false and the search goes on, so a second Canvas that does have a Menu is still found.
        for (size_t i = 1; t && i < parts.size(); ++i) t = t->Find(parts[i]);
        // VisitActive vouches only for the object matching the first part, so the one at the end
        // of the path needs its own check.
        if (!t || !t->GetGameObject()->ActiveInHierarchy()) return false;
        result = t->GetGameObject();
        return true;
    });
    return result;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* result = nullptr;
    VisitActive([&](GameObject& g) {
        if (g.tag_ != tag) return false;
        result = &g;
        return true;
    });
    return result;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitActive([&](GameObject& g) {
        if (g.tag_ == tag) found.push_back(&g);
        // Never asks to stop, so every active match is collected.
        return false;
    });
    return found;
}

void DescribeType(lang::TypeBuilder<GameObject>& t) {
    t.Named("Engine.GameObject").Base<Object>();
}

}  // namespace engine
