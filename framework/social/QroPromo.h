#pragma once
// Which promotion a placement asks for; passed along, not used in choosing.
#include <cstdint>

#include "platform/lang/Type.h"

namespace framework {

enum class QroPromo : int32_t { PriorityPromo = 0 };

void DescribeType(lang::TypeBuilder<QroPromo>& t);

}  // namespace framework
