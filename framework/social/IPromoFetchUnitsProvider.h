#pragma once
// Where the promotion links and their "visited" flags come from.
#include <string>
#include <vector>

#include "framework/social/QroPromoFetcherUnit.h"

namespace framework {

class IPromoFetchUnitsProvider {
  public:
    virtual ~IPromoFetchUnitsProvider() = default;
    /// Every configured link, in the designers' order.
    virtual std::vector<QroPromoFetcherUnit> GetUnits() = 0;
    /// The first link of the placement the player has not opened; when all are opened the placement starts
    /// over. A placement without links gives an empty unit.
    virtual QroPromoFetcherUnit GetUnvisitedPromo(QroPromoPlacementType placement) = 0;
    /// Clears the flag of every link of the placement.
    virtual void MarkPromosAsUnvisited(QroPromoPlacementType placement) = 0;
    virtual bool WasLinkVisited(const std::string& link) = 0;
    virtual void SetLinkVisitedStatus(const std::string& link, bool wasVisited) = 0;
};

}  // namespace framework
