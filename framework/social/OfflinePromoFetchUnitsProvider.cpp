/*
 * Offers promotion links one after another per placement, skipping those already flagged as
 * visited. GetUnvisitedPromo only picks a link; until SetLinkVisitedStatus flags it, the next call
 * gives the same one.
 */
#include "framework/social/OfflinePromoFetchUnitsProvider.h"

#include "framework/social/PromoFetchUnits.h"
#include "framework/storage/CustomPlayerPrefs.h"

namespace framework {

std::vector<QroPromoFetcherUnit> OfflinePromoFetchUnitsProvider::GetUnits() {
    return PromoFetchUnits::Instance()->promoUnits;
}

bool OfflinePromoFetchUnitsProvider::WasLinkVisited(const std::string& link) {
    return CustomPlayerPrefs::GetBool(link, false);
}

void OfflinePromoFetchUnitsProvider::SetLinkVisitedStatus(const std::string& link, bool wasVisited) {
    CustomPlayerPrefs::SetBool(link, wasVisited);
}

// Since equal links share a flag, this also clears a link that another placement uses too.
void OfflinePromoFetchUnitsProvider::MarkPromosAsUnvisited(QroPromoPlacementType placement) {
    for (const QroPromoFetcherUnit& unit : GetUnits())
        if (unit.placement == placement) SetLinkVisitedStatus(unit.promoURL, false);
}

const QroPromoFetcherUnit* OfflinePromoFetchUnitsProvider::FirstUnvisited(
    const std::vector<QroPromoFetcherUnit>& units, QroPromoPlacementType placement) {
    for (const QroPromoFetcherUnit& unit : units)
        if (unit.placement == placement && !WasLinkVisited(unit.promoURL)) return &unit;
    return nullptr;
}

QroPromoFetcherUnit OfflinePromoFetchUnitsProvider::GetUnvisitedPromo(QroPromoPlacementType placement) {
    // The found pointer refers into this local copy, so the unit is returned by value. With links
    // A and B both visited, both flags are cleared and A is returned; a placement without units
    // gives a default unit.
    const std::vector<QroPromoFetcherUnit> units = GetUnits();
    const QroPromoFetcherUnit* found = FirstUnvisited(units, placement);
    if (found && !found->promoURL.empty()) return *found;
    // Every link of the placement was opened: the cycle starts over.
    MarkPromosAsUnvisited(placement);
    found = FirstUnvisited(units, placement);
    return found ? *found : QroPromoFetcherUnit{};
}

}  // namespace framework
