#pragma once
// The designer-tuned promotion links, in the order they are offered; the settings asset "PromoFetchUnits".
#include <vector>

#include "framework/services/AssetSingleton.h"
#include "framework/social/QroPromoFetcherUnit.h"

namespace framework {

class PromoFetchUnits : public AssetSingleton<PromoFetchUnits> {
  public:
    std::vector<QroPromoFetcherUnit> promoUnits;
};

void DescribeType(lang::TypeBuilder<PromoFetchUnits>& t);

}  // namespace framework
