/*
 * Registers the two base sides and the layout updater's flag with the type system, each under its
 * member's own name.
 */
#include "legacy_ui/layout/SizeHelperSettings.h"

namespace legacy_ui {

void DescribeType(lang::TypeBuilder<SizeHelperSettings>& t) {
    t.Named("LegacyUI.SizeHelperSettings")
        .Field("baseHeight", &SizeHelperSettings::baseHeight)
        .Field("baseWidth", &SizeHelperSettings::baseWidth)
        .Field("isLayoutUpdaterUseScreenDimensions", &SizeHelperSettings::isLayoutUpdaterUseScreenDimensions);
}

}  // namespace legacy_ui
