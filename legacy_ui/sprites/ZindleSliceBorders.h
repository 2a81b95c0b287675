#pragma once
// The nine-slice borders of the toolkit's sprites, by sprite name, read as the settings asset
// "ZindleSliceBordersCollector". A sprite without an entry is sliced at the middle (0.5 on every side).

#include <map>
#include <string>

#include "framework/services/AssetSingleton.h"

namespace legacy_ui {

/// Borders as fractions of the sprite's size.
struct ZindleSliceBorders {
    float borderTop = 0.5f;
    float borderBottom = 0.5f;
    float borderLeft = 0.5f;
    float borderRight = 0.5f;
};

class ZindleSliceBordersCollector : public framework::AssetSingleton<ZindleSliceBordersCollector> {
  public:
    /// Sprite name to borders.
    std::map<std::string, ZindleSliceBorders> borders;

    /// The borders stored for `strID`, else new default ones (not stored).
    ZindleSliceBorders GetBordersForID(const std::string& strID) const;
};

/// "LegacyUI.ZindleSliceBorders", "LegacyUI.ZindleSliceBordersCollector".
void DescribeType(lang::TypeBuilder<ZindleSliceBorders>& t);
void DescribeType(lang::TypeBuilder<ZindleSliceBordersCollector>& t);

}  // namespace legacy_ui
