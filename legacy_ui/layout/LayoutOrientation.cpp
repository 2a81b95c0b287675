/*
 * Holds one rotation shared by the whole process, filled by a report or, failing that, by
 * comparing the screen's sides on the first read.
 */
#include "legacy_ui/layout/LayoutOrientation.h"

#include "platform/engine/device/Screen.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
GUILayouterRotationType& Current() {
    static GUILayouterRotationType current = GUILayouterRotationType::Both;
    return current;
}
}  // namespace

GUILayouterRotationType LayoutOrientation::CurrentRotationType() {
    GUILayouterRotationType& current = Current();
    // Both marks an empty store. A square screen counts as Portrait, because the width must be
    // strictly greater.
    if (current == GUILayouterRotationType::Both)
        current = engine::Screen::Width() > engine::Screen::Height() ? GUILayouterRotationType::Landscape
                                                                     : GUILayouterRotationType::Portrait;
    return current;
}

void LayoutOrientation::ReportRotation(GUILayouterRotationType rotation) {
    // Stored before the event is raised, so handlers that call CurrentRotationType see the new
    // value. Reporting the same rotation again still raises the event.
    Current() = rotation;
    if (rotation != GUILayouterRotationType::Both) OnDeviceOrientationChanged().Raise(rotation);
}

lang::Event<GUILayouterRotationType>& LayoutOrientation::OnDeviceOrientationChanged() {
    static lang::Event<GUILayouterRotationType> event;
    return event;
}

void DescribeType(lang::TypeBuilder<GUILayouterRotationType>& t) {
    t.Named("LegacyUI.GUILayouterRotationType")
        .Value("Both", GUILayouterRotationType::Both)
        .Value("Portrait", GUILayouterRotationType::Portrait)
        .Value("Landscape", GUILayouterRotationType::Landscape);
}

}  // namespace legacy_ui
