/*
 * Arranges the direct children by writing their local positions, then raises an event. Start does
 * it once, and Update does it again when repositionNow is set. Add and Remove only change the
 * parent, so a caller must ask for a new arrangement afterwards.
 */
#include "legacy_ui/layout/Grid.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void Grid::Start() {
    Reposition();
}

void Grid::Update() {
    if (!repositionNow) return;
    // Cleared before the work, so a listener that sets it again during the event gets another pass
    // in the next Update.
    repositionNow = false;
    Reposition();
}

std::vector<engine::Transform*> Grid::GetChilds() const {
    std::vector<engine::Transform*> children = GetTransform()->Children();
    // Sorts a local list, leaving the hierarchy as it is; children with equal names keep their
    // hierarchy order.
    if (sorted)
        std::stable_sort(
            children.begin(), children.end(),
            [](const engine::Transform* a, const engine::Transform* b) { return a->Name() < b->Name(); });
    return children;
}

void Grid::Reposition() {
    int i = 0, j = 0;
    for (engine::Transform* child : GetChilds()) {
        const float along = static_cast<float>(i), across = static_cast<float>(j);
        // With 200 by 200 cells and maxPerLine 3, the sixth child has i = 2 and j = 1: Horizontal
        // puts it at (400, -200), Vertical at (200, -400).
        if (arrangement == Arrangement::Horizontal)
            child->SetLocalPosition({cellWidth * along, -cellHeight * across, 0.0f});
        else
            child->SetLocalPosition({cellWidth * across, -cellHeight * along, 0.0f});
        ++i;
        if (maxPerLine >= 1 && i >= maxPerLine) {
            i = 0;
            ++j;
        }
    }
    onRepositionEnded_.Raise();
}

void Grid::Add(engine::Transform* child) {
    if (child) child->SetParent(GetTransform());
}

void Grid::Remove(engine::Transform* child) {
    if (child) child->SetParent(nullptr);
}

void DescribeType(lang::TypeBuilder<Grid::Arrangement>& t) {
    t.Named("LegacyUI.Grid+Arrangement")
        .Value("Horizontal", Grid::Arrangement::Horizontal)
        .Value("Vertical", Grid::Arrangement::Vertical);
}

void DescribeType(lang::TypeBuilder<Grid>& t) {
    t.Named("LegacyUI.Grid")
        .Base<engine::Behaviour>()
        .Field("arrangement", &Grid::arrangement)
        .Field("maxPerLine", &Grid::maxPerLine)
        .Field("cellWidth", &Grid::cellWidth)
        .Field("cellHeight", &Grid::cellHeight)
        .Field("repositionNow", &Grid::repositionNow)
        .Field("sorted", &Grid::sorted);
}

}  // namespace legacy_ui
