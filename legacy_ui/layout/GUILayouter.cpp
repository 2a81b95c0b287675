/*
 * Lays out cells in two passes: the first adds up what fixed and relative cells take, the second
 * gives each cell its slot and calls its Reposition. A span arrives either from Initialize, which
 * uses the screen, or from RepositionForCell, when a parent cell places this layouter. Both go
 * through SetOccupiedPixels, which collects the cells if needed and runs UpdateLayout. A set span
 * blocks Initialize, so a rebuild must call ResetLayouter first; a rotation change does this and
 * then waits for the end of the frame.
 */
#include "legacy_ui/layout/GUILayouter.h"

#include <algorithm>
#include <limits>

#include "framework/util/CustomDebug.h"
#include "legacy_ui/layout/ScreenDimensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void GUILayouter::Awake() {
    if (isRootLayouter)
        orientationSubscription_ = LayoutOrientation::OnDeviceOrientationChanged().Subscribe(
            lang::Delegate<void(GUILayouterRotationType)>(this, &GUILayouter::OnDeviceOrientationChanged));
    ResetLayouter();
}

void GUILayouter::Start() {
    if (isRootLayouter && rotationType != GUILayouterRotationType::Both)
        GetGameObject()->SetActive(rotationType == LayoutOrientation::CurrentRotationType());
    // Runs for nested layouters too, but changes nothing if a parent cell has already supplied the
    // span.
    Initialize();
}

void GUILayouter::OnEnable() {
    // Picks up a rebuild that OnDeviceOrientationChanged had to put off while the layouter was
    // inactive or disabled.
    if (!isDirty_) return;
    isDirty_ = false;
    StartCoroutine(InitializeAtEndOfFrame());
}

void GUILayouter::OnDestroy() {
    // The event is static and outlives this object, so the subscription must end here.
    orientationSubscription_.Reset();
}

void GUILayouter::ResetLayouter() {
    occupiedPixels_.reset();
    cells_.clear();
}

GUILayouterRotationType GUILayouter::SpanRotation() const {
    return rotationType != GUILayouterRotationType::Both ? rotationType
                                                         : LayoutOrientation::CurrentRotationType();
}

void GUILayouter::Initialize() {
    if (occupiedPixels_) return;
    const float w = static_cast<float>(ScreenDimensions::Width());
    const float h = static_cast<float>(ScreenDimensions::Height());
    // The sides are ordered by rotation, not taken as reported: a 1080 by 1920 screen gives a
    // Landscape layouter a span of 1920 by 1080.
    if (SpanRotation() == GUILayouterRotationType::Landscape)
        SetOccupiedPixels(engine::Rect(0.0f, 0.0f, std::max(w, h), std::min(w, h)));
    else
        SetOccupiedPixels(engine::Rect(0.0f, 0.0f, std::min(w, h), std::max(w, h)));
}

void GUILayouter::SetOccupiedPixels(const engine::Rect& span) {
    occupiedPixels_ = span;
    if (cells_.empty()) CollectCells();
    UpdateLayout();
}

void GUILayouter::CollectCells() {
    engine::Transform* own = GetTransform();
    // The search also reaches deeper descendants; the parent test leaves out cells that belong to
    // nested layouters.
    for (GUILayoutCell* cell : GetComponentsInChildren<GUILayoutCell>(true))
        if (cell->GetTransform()->Parent() == own) cells_.emplace_back(cell);
}

void GUILayouter::UpdateLayout() {
    if (cells_.empty() || !cells_.front() || !occupiedPixels_) return;
    const engine::Rect& span = *occupiedPixels_;
    const bool vertical = type == GUILayouterType::Vertical;
    // Only the span's size counts, not its origin: slots run from 0 to total along the axis and
    // are centred on 0 across it. These lengths are copies, so a handler that resets the span
    // during the second pass does not disturb the placement.
    const int total = static_cast<int>(vertical ? span.height : span.width);
    const float across = vertical ? span.width : span.height;

    int fixed = 0;
    float weights = 0.0f;
    bool hasFlexible = false;
    for (const engine::Ref<GUILayoutCell>& ref : cells_) {
        const GUILayoutCell* cell = ref.Get();
        if (!cell) continue;
        switch (cell->type) {
            case GUILayoutCellType::FixedSize:
                // Each size is cut to whole pixels before adding, just as the cursor advances in
                // the second pass.
                fixed += static_cast<int>(cell->sizeValue);
                break;
            case GUILayoutCellType::RelativeFixedSize:
                fixed += static_cast<int>(cell->sizeValue * static_cast<float>(total));
                break;
            case GUILayoutCellType::Flexible:
                weights += cell->sizeValue;
                hasFlexible = true;
                break;
        }
    }
    // With no weight to share by, flexible cells get no extent rather than a division by zero.
    const bool weighted = weights >= std::numeric_limits<float>::denorm_min();
    // With no free pixels there is nothing to share, so missing weights are not reported.
    if (hasFlexible && !weighted && total - fixed > 0)
        framework::CustomDebug::LogError(Name() + kZeroWeightsMessage, this);

    const float free = static_cast<float>(total - fixed);
    int cursor = isInversed ? total : 0;
    const std::vector<engine::Ref<GUILayoutCell>> cells = cells_;  // a handler may reset this layouter
    // Example: a total of 1000 with a fixed cell of 200, a relative one of 0.25 and flexible
    // weights 1 and 3 leaves 550 free. The extents are 200, 250, 137.5 and 412.5, and the slots
    // start at 0, 200, 450 and 587, because the cursor drops the half pixel of the third.
    for (const engine::Ref<GUILayoutCell>& ref : cells) {
        GUILayoutCell* cell = ref.Get();
        if (!cell) continue;
        float extent = 0.0f;
        switch (cell->type) {
            case GUILayoutCellType::FixedSize:
                extent = cell->sizeValue;
                break;
            case GUILayoutCellType::RelativeFixedSize:
                extent = cell->sizeValue * static_cast<float>(total);
                break;
            case GUILayoutCellType::Flexible:
                extent = weighted ? cell->sizeValue * free / weights : 0.0f;
                break;
        }
        // The cursor marks the slot's near edge, or its far edge when inversed. With a total of
        // 1000, an inversed first cell of 200 is centred at 900.
        const float centre = isInversed ? static_cast<float>(cursor) - extent / 2.0f
                                        : static_cast<float>(cursor) + extent / 2.0f;
        const engine::Rect slot = vertical
                                      ? engine::Rect(-across / 2.0f, centre - extent / 2.0f, across, extent)
                                      : engine::Rect(centre - extent / 2.0f, -across / 2.0f, extent, across);
        cursor += isInversed ? -static_cast<int>(extent) : static_cast<int>(extent);
        cell->Reposition(type, slot);
    }
}

void GUILayouter::RepositionForCell(const LayoutCellInfo& info) {
    if (info.type == GUILayouterType::Horizontal || info.type == GUILayouterType::Vertical)
        SetOccupiedPixels(info.cellRect);
    const float w = info.cellRect.width, h = info.cellRect.height;
    engine::Transform* transform = GetTransform();
    const float z = transform->LocalPosition().z;
    // The parent cell sits at its slot's centre, while this layouter's own slots start at 0, so
    // the anchor shifts the origin. With a width of 300, Left puts it at x = -150 and the slots
    // cover -150 to 150. Only z is kept; the other coordinate is set to 0.
    switch (info.anchor) {
        case AnchorType::Top:
            transform->SetLocalPosition({0.0f, h / 2.0f, z});
            break;
        case AnchorType::Bottom:
            transform->SetLocalPosition({0.0f, -h / 2.0f, z});
            break;
        case AnchorType::Left:
            transform->SetLocalPosition({-w / 2.0f, 0.0f, z});
            break;
        case AnchorType::Right:
            transform->SetLocalPosition({w / 2.0f, 0.0f, z});
            break;
        case AnchorType::Center:
            transform->SetLocalPosition({0.0f, 0.0f, z});
            break;
    }
}

void GUILayouter::OnDeviceOrientationChanged(GUILayouterRotationType rotation) {
    if (IsDestroyPending()) {
        orientationSubscription_.Reset();
        return;
    }
    // The active state must change before IsActiveAndEnabled is read below, since that decides
    // between rebuilding this frame and waiting for OnEnable.
    if (rotationType != GUILayouterRotationType::Both) GetGameObject()->SetActive(rotationType == rotation);
    ResetLayouter();
    if (IsActiveAndEnabled())
        StartCoroutine(InitializeAtEndOfFrame());
    else
        isDirty_ = true;
}

engine::Routine GUILayouter::InitializeAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // If a span was set during the wait, by a parent cell or another waiting routine, this does
    // nothing.
    Initialize();
}

void DescribeType(lang::TypeBuilder<GUILayouter>& t) {
    t.Named("LegacyUI.GUILayouter")
        .Base<engine::Behaviour>()
        .Interface<ILayoutCellHandler>()
        .Interface<ILayouterTarget>()
        .Field("type", &GUILayouter::type)
        .Field("rotationType", &GUILayouter::rotationType)
        .Field("isRootLayouter", &GUILayouter::isRootLayouter)
        .Field("isInversed", &GUILayouter::isInversed);
}

}  // namespace legacy_ui
