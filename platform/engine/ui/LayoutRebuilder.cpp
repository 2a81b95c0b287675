/*
 * Performs a layout pass as four recursive walks over the active part of a tree, alternating
 * Calculate, which works bottom up, with Control, which works top down. The axis-specific call is
 * handed in as a lambda, and Live picks the enabled components of each object. An inactive object
 * ends the walk for its whole subtree.
 */
#include "platform/engine/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Exceptions.h"

namespace engine {
namespace {

// Copies the enabled components into a new vector. The cast crosses from the interface to
// Component and its result is dereferenced, so whatever implements T must also be a Component.
template <class T>
std::vector<T*> Live(GameObject* go) {
    std::vector<T*> out;
    for (T* item : go->GetComponents<T>())
        if (dynamic_cast<Component*>(item)->IsActiveAndEnabled()) out.push_back(item);
    return out;
}

template <class F>
void Calculate(Transform* t, F call) {
    if (!t->GetGameObject()->ActiveInHierarchy()) return;
    // Children go first because a parent sums up sizes that they have just calculated.
    for (int i = 0; i < t->ChildCount(); ++i) Calculate(t->GetChild(i), call);
    for (ILayoutElement* e : Live<ILayoutElement>(t->GetGameObject()))
        World::Guard(*dynamic_cast<Component*>(e), "Calculating the layout", [&] { call(*e); });
}

template <class F>
void Control(Transform* t, F call) {
    if (!t->GetGameObject()->ActiveInHierarchy()) return;
    // The object's own controllers run before the descent, so children divide up a rectangle that
    // is already settled.
    for (ILayoutController* c : Live<ILayoutController>(t->GetGameObject()))
        World::Guard(*dynamic_cast<Component*>(c), "Setting the layout", [&] { call(*c); });
    for (int i = 0; i < t->ChildCount(); ++i) Control(t->GetChild(i), call);
}

// Stops at the first enabled controller found; without one the rebuild has nothing to place and
// skips all four walks.
bool HasControllers(Transform* t) {
    if (!t->GetGameObject()->ActiveInHierarchy()) return false;
    if (!Live<ILayoutController>(t->GetGameObject()).empty()) return true;
    for (int i = 0; i < t->ChildCount(); ++i)
        if (HasControllers(t->GetChild(i))) return true;
    return false;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) throw lang::ArgumentNullException("layoutRoot", "LayoutRebuilder: no layout root.");
    Transform* root = layoutRoot->GetTransform();
    if (!HasControllers(root)) return;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Heights are calculated only after widths have been applied, since an element may read its
    // new width here.
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine
