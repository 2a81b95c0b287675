#pragma once
// Where the game offers a promotion link.
#include <cstdint>

#include "platform/lang/Type.h"

namespace framework {

enum class QroPromoPlacementType : int32_t { PeriodicalShow = 0, ElementOpen = 1 };

void DescribeType(lang::TypeBuilder<QroPromoPlacementType>& t);

}  // namespace framework
