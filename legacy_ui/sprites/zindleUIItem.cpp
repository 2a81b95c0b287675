/*
 * Gives the type system the names of the press-event item, described without fields, and of the
 * sliced-sprite interface.
 */
#include "legacy_ui/sprites/zindleUIItem.h"

#include "legacy_ui/sprites/IZindleSlicedSprite.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void DescribeType(lang::TypeBuilder<zindleUIItem>& t) {
    t.Named("LegacyUI.zindleUIItem").Base<engine::Behaviour>();
}

void DescribeType(lang::TypeBuilder<IZindleSlicedSprite>& t) {
    t.Named("LegacyUI.IZindleSlicedSprite").AsInterface();
}

}  // namespace legacy_ui
