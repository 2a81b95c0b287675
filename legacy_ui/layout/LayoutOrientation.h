#pragma once
// The device rotation as the layout sees it, and the event that tells root layouters to rebuild. The
// orientation manager reports each change here; until it has, the rotation is read off the screen once.
// Main thread only (adding and removing handlers is safe from any thread).

#include <cstdint>

#include "platform/lang/Event.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

/// Which rotations a root layouter serves; as a device rotation, Both means "not known yet".
enum class GUILayouterRotationType : int32_t { Both = 0, Portrait = 1, Landscape = 2 };

class LayoutOrientation {
  public:
    /// The reported rotation. Before any report: Landscape when the screen is wider than high, else
    /// Portrait, and that answer is kept until a report.
    static GUILayouterRotationType CurrentRotationType();
    /// Stores a rotation and raises OnDeviceOrientationChanged with it. Both forgets the rotation (the next
    /// read looks at the screen again) and raises nothing.
    static void ReportRotation(GUILayouterRotationType rotation);
    /// Raised with the new rotation on every report.
    static lang::Event<GUILayouterRotationType>& OnDeviceOrientationChanged();
};

/// "LegacyUI.GUILayouterRotationType".
void DescribeType(lang::TypeBuilder<GUILayouterRotationType>& t);

}  // namespace legacy_ui
