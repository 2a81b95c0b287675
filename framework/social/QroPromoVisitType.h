#pragma once
// What the player did with an offered link.
#include <cstdint>

#include "platform/lang/Type.h"

namespace framework {

enum class QroPromoVisitType : int32_t { Opened = 0, Skipped = 1 };

void DescribeType(lang::TypeBuilder<QroPromoVisitType>& t);

}  // namespace framework
