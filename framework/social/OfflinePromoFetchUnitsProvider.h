#pragma once
// Promotion links from the settings asset PromoFetchUnits, with each link's "visited" flag in the preference
// store under the link's address itself (a boolean; absent: not visited). Links that are equal share a flag.
// Flags are written without forcing a save.
#include "framework/social/IPromoFetchUnitsProvider.h"

namespace framework {

class OfflinePromoFetchUnitsProvider final : public IPromoFetchUnitsProvider {
  public:
    std::vector<QroPromoFetcherUnit> GetUnits() override;
    QroPromoFetcherUnit GetUnvisitedPromo(QroPromoPlacementType placement) override;
    void MarkPromosAsUnvisited(QroPromoPlacementType placement) override;
    bool WasLinkVisited(const std::string& link) override;
    void SetLinkVisitedStatus(const std::string& link, bool wasVisited) override;

  private:
    /// The first unit of the placement whose link is not visited, or none.
    const QroPromoFetcherUnit* FirstUnvisited(const std::vector<QroPromoFetcherUnit>& units,
                                              QroPromoPlacementType placement);
};

}  // namespace framework
