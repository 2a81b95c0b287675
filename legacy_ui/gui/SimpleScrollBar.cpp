/*
 * Maps a scroll view's content offset to a position on the straight track between two transforms.
 * RepositionForCell measures track and bar into directionVector, scrollLength and barHalfSize,
 * which ScrollView_OnContentPositionChanged reads at each content move. Before the first
 * measurement both lengths are 0, so an event puts the bar on beginTransform.
 */
#include "legacy_ui/gui/SimpleScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void SimpleScrollBar::RepositionForCell(const LayoutCellInfo&) {
    engine::Transform* begin = beginTransform.Get();
    engine::Transform* end = endTransform.Get();
    zindleBaseSprite* bar = barSprite.Get();
    if (!begin || !end || !bar) return;
    const engine::Vector3 direction = end->Position() - begin->Position();
    const float length = std::sqrt(direction.SqrMagnitude());
    const float barWidth = bar->GetBounds().Size().x * bar->GetTransform()->LossyScale().x;
    // Half a bar is kept free at each end: a track of 100 and a bar of 20 leave 80, so the bar's
    // position runs from 10 to 90.
    scrollLength = length - barWidth;
    // A track of no length gets a zero direction, which avoids dividing by zero and pins the bar
    // to beginTransform.
    directionVector = length <= 0.00001f ? engine::Vector3::zero : direction * (1.0f / length);
    barHalfSize = barWidth / 2.0f;
    ScrollView_OnContentPositionChanged();
}

void SimpleScrollBar::ScrollView_OnContentPositionChanged() {
    zindleUIScrollView* view = scrollView.Get();
    engine::Transform* begin = beginTransform.Get();
    zindleBaseSprite* bar = barSprite.Get();
    if (!view || !begin || !bar) return;
    float a = 0.0f;
    if (engine::Transform* content = view->contentContainer.Get()) {
        const engine::Vector3 p = content->LocalPosition();
        if (view->scrollAxes == zindleUIScrollView::ScrollAxes::Vertical)
            a = -p.y;
        else if (view->scrollAxes == zindleUIScrollView::ScrollAxes::Horizontal)
            a = -p.x;
        // Progress is counted towards negative coordinates; without this flip, content moving the
        // positive way would be clamped to 0.
        if (isInversed) a = -a;
    }
    // Without a length to scroll the bar stays at the start.
    const float t = view->contentLength > 0.0f ? std::clamp(a / view->contentLength, 0.0f, 1.0f) : 0.0f;
    // Vertical content at y -50 of a contentLength of 200 gives t 0.25; with scrollLength 80 and
    // barHalfSize 10 the bar lies 30 along the track.
    bar->GetTransform()->SetPosition(begin->Position() + directionVector * (barHalfSize + t * scrollLength));
}

void SimpleScrollBar::OnEnable() {
    if (zindleUIScrollView* view = scrollView.Get())
        subscription_ = view->OnContentPositionChange().Subscribe(
            lang::Delegate<void()>(this, &SimpleScrollBar::ScrollView_OnContentPositionChanged));
}

void SimpleScrollBar::OnDisable() {
    subscription_.Reset();
}

void DescribeType(lang::TypeBuilder<SimpleScrollBar>& t) {
    t.Named("LegacyUI.SimpleScrollBar")
        .Base<engine::Behaviour>()
        .Interface<ILayoutCellHandler>()
        .Field("scrollView", &SimpleScrollBar::scrollView)
        .Field("beginTransform", &SimpleScrollBar::beginTransform)
        .Field("endTransform", &SimpleScrollBar::endTransform)
        .Field("barSprite", &SimpleScrollBar::barSprite)
        .Field("isInversed", &SimpleScrollBar::isInversed);
}

}  // namespace legacy_ui
