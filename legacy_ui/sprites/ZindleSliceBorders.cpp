/*
 * Looks up a sprite's slice borders by name and registers both types with their field names.
 */
#include "legacy_ui/sprites/ZindleSliceBorders.h"

namespace legacy_ui {

ZindleSliceBorders ZindleSliceBordersCollector::GetBordersForID(const std::string& strID) const {
    auto found = borders.find(strID);
    // Returned by value, so changing the result does not alter the stored entry. Using find keeps
    // a look-up of an unknown name from adding it to the map.
    return found != borders.end() ? found->second : ZindleSliceBorders{};
}

void DescribeType(lang::TypeBuilder<ZindleSliceBorders>& t) {
    t.Named("LegacyUI.ZindleSliceBorders")
        .Field("borderTop", &ZindleSliceBorders::borderTop)
        .Field("borderBottom", &ZindleSliceBorders::borderBottom)
        .Field("borderLeft", &ZindleSliceBorders::borderLeft)
        .Field("borderRight", &ZindleSliceBorders::borderRight);
}

void DescribeType(lang::TypeBuilder<ZindleSliceBordersCollector>& t) {
    t.Named("LegacyUI.ZindleSliceBordersCollector").Field("borders", &ZindleSliceBordersCollector::borders);
}

}  // namespace legacy_ui
