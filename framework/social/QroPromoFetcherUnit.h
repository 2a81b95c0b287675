#pragma once
// One promotion link as the designers configure it: the address, what it invites to, and where it is offered.
#include <string>

#include "framework/social/QroPromoPlacementType.h"
#include "framework/social/QroPromoType.h"
#include "platform/lang/Type.h"

namespace framework {

struct QroPromoFetcherUnit {
    /// Also the preference key of the link's "visited" flag. Empty in the unit of a placement without links.
    std::string promoURL;
    QroPromoType promoType = QroPromoType::Like;
    QroPromoPlacementType placement = QroPromoPlacementType::PeriodicalShow;
};

void DescribeType(lang::TypeBuilder<QroPromoFetcherUnit>& t);

}  // namespace framework
