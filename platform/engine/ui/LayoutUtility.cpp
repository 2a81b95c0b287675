/*
 * Answers size queries by letting an object's layout components compete in Property, which each
 * public getter calls with a lambda for the wanted value. Nothing is cached, so an answer reflects
 * the components as they are at the call.
 */
#include "platform/engine/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {

// A null rectangle yields 0, not the fallback; the fallback is for a rectangle on which no enabled
// component offers a value.
template <class F>
float Property(const RectTransform* rect, F value, float fallback) {
    if (!rect) return 0.0f;
    float best = fallback;
    // Starts far below ordinary priorities, so the first usable value replaces the fallback.
    int priority = -1 << 30;
    for (ILayoutElement* e : rect->GetComponents<ILayoutElement>()) {
        if (!dynamic_cast<Component*>(e)->IsActiveAndEnabled()) continue;
        float v = value(*e);
        // A negative value means no opinion, so a lower priority can still decide.
        if (v < 0.0f) continue;
        int p = e->LayoutPriority();
        if (p > priority) {
            // A higher priority discards earlier values even if they are larger: 50 at priority 0,
            // then 30 and 40 at priority 1, gives 40.
            priority = p;
            best = v;
        } else if (p == priority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : Property(
                           rect, [](ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred = axis == 0 ? Property(
                                      rect, [](ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                                : Property(
                                      rect, [](ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // Minimum and preferred size may come from different components, so a preferred 20 with a
    // minimum of 50 is raised to 50 here.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

// One enabled element that asks to be ignored is enough, whatever its priority. Unlike the size
// queries, this needs a non-null rectangle.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    for (LayoutElement* e : rect->GetComponents<LayoutElement>())
        if (e->IsActiveAndEnabled() && e->IgnoreLayout()) return true;
    return false;
}

}  // namespace engine
