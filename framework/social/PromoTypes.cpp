// The type descriptions of the promotion-link records, read from the settings asset by name.
#include "framework/social/PromoFetchUnits.h"
#include "framework/social/QroPromo.h"
#include "framework/social/QroPromoFetcherUnit.h"
#include "framework/social/QroPromoPlacementType.h"
#include "framework/social/QroPromoType.h"
#include "framework/social/QroPromoVisitType.h"

namespace framework {

// The quoted names tie the asset's data to the enumerators, so they must stay as they are even if
// an enumerator is renamed in C++.
void DescribeType(lang::TypeBuilder<QroPromoType>& t) {
    t.Named("Modules.Social.QroPromoType")
        .Value("Like", QroPromoType::Like)
        .Value("Comment", QroPromoType::Comment)
        .Value("Subscription", QroPromoType::Subscription);
}

void DescribeType(lang::TypeBuilder<QroPromoPlacementType>& t) {
    t.Named("Modules.Social.QroPromoPlacementType")
        .Value("PeriodicalShow", QroPromoPlacementType::PeriodicalShow)
        .Value("ElementOpen", QroPromoPlacementType::ElementOpen);
}

void DescribeType(lang::TypeBuilder<QroPromoVisitType>& t) {
    t.Named("Modules.Social.QroPromoVisitType")
        .Value("Opened", QroPromoVisitType::Opened)
        .Value("Skipped", QroPromoVisitType::Skipped);
}

// Described with Value, like the enums above, although it has a single entry.
void DescribeType(lang::TypeBuilder<QroPromo>& t) {
    t.Named("Modules.Social.QroPromo").Value("PriorityPromo", QroPromo::PriorityPromo);
}

// OfflinePromoFetchUnitsProvider selects units by placement and uses promoURL as the key of the
// visited flag, so editing a link in the asset makes it count as not visited, unless the new
// address already has a flag.
void DescribeType(lang::TypeBuilder<QroPromoFetcherUnit>& t) {
    t.Named("Modules.Social.QroPromoFetcherUnit")
        .Field("promoURL", &QroPromoFetcherUnit::promoURL)
        .Field("promoType", &QroPromoFetcherUnit::promoType)
        .Field("placement", &QroPromoFetcherUnit::placement);
}

// The order of this list matters: the provider takes the first unvisited unit of a placement.
void DescribeType(lang::TypeBuilder<PromoFetchUnits>& t) {
    t.Named("Modules.Social.PromoFetchUnits").Field("promoUnits", &PromoFetchUnits::promoUnits);
}

}  // namespace framework
