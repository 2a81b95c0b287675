// The registry declarations of the layout's records, enums, interfaces and marker.

#include "legacy_ui/layout/GUILayoutUpdater.h"
#include "legacy_ui/layout/ICellBoxCollider.h"
#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "legacy_ui/layout/LayoutCellInfo.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

// The names are given as text, separate from the C++ identifiers, so renaming an enumerator leaves
// its registered name unchanged.
void DescribeType(lang::TypeBuilder<GUILayouterType>& t) {
    t.Named("LegacyUI.GUILayouterType")
        .Value("Horizontal", GUILayouterType::Horizontal)
        .Value("Vertical", GUILayouterType::Vertical);
}

// A new anchor needs an entry here and a case in GUILayouter::RepositionForCell, whose switch has
// no default.
void DescribeType(lang::TypeBuilder<AnchorType>& t) {
    t.Named("LegacyUI.AnchorType")
        .Value("Top", AnchorType::Top)
        .Value("Bottom", AnchorType::Bottom)
        .Value("Left", AnchorType::Left)
        .Value("Right", AnchorType::Right)
        .Value("Center", AnchorType::Center);
}

// Registered as an interface, the kind of type GUILayouter's own description names through
// Interface.
void DescribeType(lang::TypeBuilder<ILayoutCellHandler>& t) {
    t.Named("LegacyUI.ILayoutCellHandler").AsInterface();
}

void DescribeType(lang::TypeBuilder<ICellBoxCollider>& t) {
    t.Named("LegacyUI.ICellBoxCollider").AsInterface();
}

// Registers a base and no fields, as the marker holds no data.
void DescribeType(lang::TypeBuilder<GUILayoutUpdater>& t) {
    t.Named("LegacyUI.GUILayoutUpdater").Base<engine::Behaviour>();
}

}  // namespace legacy_ui
