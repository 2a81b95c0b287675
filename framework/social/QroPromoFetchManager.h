#pragma once
// Picks the promotion link to offer for a placement and records that the player opened it. Links are
// offered in the configured order, each until it is opened; once every link of a placement is opened the
// placement starts over with its first. Skipping keeps the same link for next time.
//
// Placements by name: "periodical_show" and "element_open"; any other name logs a warning (debug builds)
// and counts as "periodical_show". Main thread.
#include <memory>
#include <string>
#include <string_view>

#include "framework/social/IPromoFetchUnitsProvider.h"
#include "framework/social/QroPromo.h"
#include "framework/social/QroPromoVisitType.h"

namespace framework {

class QroPromoFetchManager {
  public:
    static constexpr std::string_view PLACEMENT_PERIODICAL_SHOW = "periodical_show";
    static constexpr std::string_view PLACEMENT_ELEMENT_OPEN = "element_open";

    /// Uses `provider`, or an OfflinePromoFetchUnitsProvider when none is given.
    static void Initialize(std::shared_ptr<IPromoFetchUnitsProvider> provider = nullptr);
    /// The link to offer now for the placement; it becomes the active unit. Before Initialize throws
    /// lang::InvalidOperationException.
    static QroPromoFetcherUnit PromoFetcherActiveUnit(std::string_view placement = PLACEMENT_PERIODICAL_SHOW,
                                                      QroPromo promo = QroPromo::PriorityPromo);
    /// Opened marks the active unit's link visited; Skipped changes nothing. Before Initialize throws
    /// lang::InvalidOperationException.
    static void VisitActiveUnit(QroPromoVisitType visitType,
                                std::string_view placement = PLACEMENT_PERIODICAL_SHOW,
                                QroPromo promo = QroPromo::PriorityPromo);
    static QroPromoPlacementType GetPlacementType(std::string_view placement);

    /// The unit offered last; empty before the first offer.
    static QroPromoFetcherUnit ActivePromo();

  private:
    static std::shared_ptr<IPromoFetchUnitsProvider> RequireProvider();
    static void ResetStatics();
};

}  // namespace framework
