#pragma once
// The base screen the legacy interface is authored for, read as the settings asset "SizeHelperSettings";
// without one the defaults below apply. The orientation manager swaps the two base values on rotation.

#include "framework/services/AssetSingleton.h"

namespace legacy_ui {

class SizeHelperSettings : public framework::AssetSingleton<SizeHelperSettings> {
  public:
    static constexpr int kDefaultBaseHeight = 1136;
    static constexpr int kDefaultBaseWidth = 640;

    int baseHeight = kDefaultBaseHeight;
    int baseWidth = kDefaultBaseWidth;
    /// Kept for the layout updater's authored data; nothing here reads it.
    bool isLayoutUpdaterUseScreenDimensions = false;
};

/// "LegacyUI.SizeHelperSettings".
void DescribeType(lang::TypeBuilder<SizeHelperSettings>& t);

}  // namespace legacy_ui
