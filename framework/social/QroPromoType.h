#pragma once
// What a promotion link invites the player to do on the makers' social page.
#include <cstdint>

#include "platform/lang/Type.h"

namespace framework {

enum class QroPromoType : int32_t { Like = 0, Comment = 1, Subscription = 2 };

void DescribeType(lang::TypeBuilder<QroPromoType>& t);

}  // namespace framework
