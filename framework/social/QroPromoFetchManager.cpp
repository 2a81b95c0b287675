/*
 * Keeps one provider and the last offered unit as process-wide state behind promoMutex. An offer
 * runs from placement name to placement type to the provider's next unvisited link, and the result
 * is stored as the active unit. A later visit reads that unit back and marks its link through the
 * same provider. Initialize has to come first, and a framework reset clears both values, so it is
 * needed again afterwards.
 */
#include "framework/social/QroPromoFetchManager.h"

#include <mutex>
#include <utility>

#include "framework/social/OfflinePromoFetchUnitsProvider.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/lang/Exceptions.h"

namespace framework {

namespace {

std::mutex promoMutex;
std::shared_ptr<IPromoFetchUnitsProvider> unitsProvider;
QroPromoFetcherUnit activePromo;

}  // namespace

void QroPromoFetchManager::Initialize(std::shared_ptr<IPromoFetchUnitsProvider> provider) {
    // Registered on each call, so that a framework reset drops the provider and the active unit.
    StaticState::Register(&QroPromoFetchManager::ResetStatics);
    if (!provider) provider = std::make_shared<OfflinePromoFetchUnitsProvider>();
    std::lock_guard lock(promoMutex);
    unitsProvider = std::move(provider);
}

std::shared_ptr<IPromoFetchUnitsProvider> QroPromoFetchManager::RequireProvider() {
    std::lock_guard lock(promoMutex);
    if (!unitsProvider)
        throw lang::InvalidOperationException(
            "QroPromoFetchManager: call Initialize() before asking for promotions.");
    return unitsProvider;
}

QroPromoFetcherUnit QroPromoFetchManager::PromoFetcherActiveUnit(std::string_view placement, QroPromo) {
    // The local pointer keeps the provider alive through the call even if a reset clears the
    // shared one meanwhile. The provider runs outside promoMutex, which is not recursive.
    std::shared_ptr<IPromoFetchUnitsProvider> provider = RequireProvider();
    QroPromoFetcherUnit unit = provider->GetUnvisitedPromo(GetPlacementType(placement));
    std::lock_guard lock(promoMutex);
    activePromo = unit;
    return unit;
}

void QroPromoFetchManager::VisitActiveUnit(QroPromoVisitType visitType, std::string_view, QroPromo) {
    // Asked for before the visit type is looked at, so even Skipped throws when Initialize has not
    // run.
    std::shared_ptr<IPromoFetchUnitsProvider> provider = RequireProvider();
    if (visitType != QroPromoVisitType::Opened) return;
    // The placement argument is ignored: after offers for "periodical_show" and then
    // "element_open", the link marked is the second one.
    const std::string link = ActivePromo().promoURL;
    // No offer yet, or a placement without links: there is no link to mark.
    if (link.empty()) return;
    provider->SetLinkVisitedStatus(link, true);
}

QroPromoPlacementType QroPromoFetchManager::GetPlacementType(std::string_view placement) {
    if (placement == PLACEMENT_ELEMENT_OPEN) return QroPromoPlacementType::ElementOpen;
    if (placement == PLACEMENT_PERIODICAL_SHOW) return QroPromoPlacementType::PeriodicalShow;
    CustomDebug::LogWarning("Wrong placement name " + std::string(placement));
    return QroPromoPlacementType::PeriodicalShow;
}

QroPromoFetcherUnit QroPromoFetchManager::ActivePromo() {
    std::lock_guard lock(promoMutex);
    return activePromo;
}

void QroPromoFetchManager::ResetStatics() {
    std::lock_guard lock(promoMutex);
    unitsProvider.reset();
    activePromo = QroPromoFetcherUnit{};
}

}  // namespace framework
