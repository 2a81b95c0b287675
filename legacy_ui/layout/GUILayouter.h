#pragma once
// Divides a span in pixels among its child cells along one axis: fixed cells take their pixels, relative
// cells a fraction of the span, flexible cells share what is left by weight. Slots advance in whole pixels
// while each slot keeps its fractional size; an inversed layouter fills from the far end. A layouter is
// itself a cell handler, so a nested layouter takes the span of the cell it is listed in.
//
// A root layouter takes the whole working screen (ScreenDimensions) after its first frame and rebuilds at
// the end of the frame in which the device rotation changes (LayoutOrientation). A root serving only one
// rotation keeps its object active only while the device is in that rotation.
//
// The cells are collected once, on the first layout: the GUILayoutCell components (inactive ones too)
// whose objects are direct children of the layouter's, in hierarchy order. Cells added later are seen
// after ResetLayouter or a rotation.

#include <optional>
#include <vector>

#include "legacy_ui/layout/GUILayoutCell.h"
#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "legacy_ui/layout/LayoutOrientation.h"
#include "legacy_ui/tweens/targets/ILayouterTarget.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/lang/Event.h"

namespace legacy_ui {

class GUILayouter : public engine::Behaviour, public ILayoutCellHandler, public ILayouterTarget {
  public:
    /// Logged (after the object's name) when flexible cells share free pixels with no weight.
    static constexpr const char* kZeroWeightsMessage = ": Weights for flexible cells is 0!";

    GUILayouterType type = GUILayouterType::Horizontal;
    GUILayouterRotationType rotationType = GUILayouterRotationType::Both;
    bool isRootLayouter = false;
    /// Fill from the far end of the span towards 0.
    bool isInversed = false;

    GUILayouterType Type() const { return type; }
    GUILayouterRotationType RotationType() const { return rotationType; }
    bool IsRootLayouter() const override { return isRootLayouter; }
    void SetIsRootLayouter(bool value) { isRootLayouter = value; }
    /// The span given to this layouter, if any.
    const std::optional<engine::Rect>& OccupiedPixels() const { return occupiedPixels_; }
    /// Stores the span, collects the cells when there are none yet, and lays them out.
    void SetOccupiedPixels(const engine::Rect& span);
    /// The cells collected for the current layout.
    const std::vector<engine::Ref<GUILayoutCell>>& Cells() const { return cells_; }
    /// True while a rebuild waits for the layouter to be enabled again.
    bool IsDirty() const { return isDirty_; }

    /// Places every collected cell in the current span; nothing without cells or when the first was
    /// destroyed.
    void UpdateLayout() override;
    /// Without a span: takes the working screen, long side along the rotation's long axis.
    void Initialize();
    /// Forgets the span and the cells.
    void ResetLayouter();
    /// Takes the cell's rectangle as the span, then moves itself by the cell's anchor.
    void RepositionForCell(const LayoutCellInfo& info) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void CollectCells();
    void OnDeviceOrientationChanged(GUILayouterRotationType rotation);
    /// The rotation whose span a root takes: its own when it serves one, else the device's.
    GUILayouterRotationType SpanRotation() const;
    engine::Routine InitializeAtEndOfFrame();

    std::optional<engine::Rect> occupiedPixels_;
    std::vector<engine::Ref<GUILayoutCell>> cells_;
    bool isDirty_ = false;
    lang::Subscription orientationSubscription_;
};

/// "LegacyUI.GUILayouter".
void DescribeType(lang::TypeBuilder<GUILayouter>& t);

}  // namespace legacy_ui
