/*
 * Keeps the placements of each format and answers whether one is available, falling back to the
 * format's "Default" for an unknown name. AddPlacement fills the table and GetPlacement only reads
 * it. IsAdModuleByPlacementAvailable can add an entry as a side effect, which is why it is not
 * const.
 */
#include "services/advertising/AdPlacementsController.h"

#include "framework/util/CustomDebug.h"
#include "platform/lang/StringFormat.h"
#include "services/advertising/AdvertisingNames.h"

namespace services {

using framework::AdModule;
using framework::CustomDebug;

void AdPlacementsController::AddPlacement(std::shared_ptr<AdPlacementSpec> placementSpec) {
    if (!placementSpec) return;
    auto& placements = advertisingPlacements_[placementSpec->PlacementModule()];
    // std::move is only a cast; the pointer is emptied by the assignment itself, after the name
    // has been read for the key.
    placements[placementSpec->PlacementName()] = std::move(placementSpec);
}

std::shared_ptr<AdPlacementSpec> AdPlacementsController::GetPlacement(
    AdModule adModule, const std::string& placementName) const {
    auto module = advertisingPlacements_.find(adModule);
    if (module == advertisingPlacements_.end()) return nullptr;
    auto placement = module->second.find(placementName);
    return placement == module->second.end() ? nullptr : placement->second;
}

bool AdPlacementsController::IsAdModuleByPlacementAvailable(AdModule adModule,
                                                            const std::string& placementName) {
    auto module = advertisingPlacements_.find(adModule);
    if (module == advertisingPlacements_.end() || module->second.empty()) {
        CustomDebug::LogError(
            lang::Format("Can't find {0} placement for {1}", ModuleName(adModule), placementName));
        return false;
    }
    auto& placements = module->second;
    if (auto found = placements.find(placementName); found != placements.end())
        return found->second->IsAvailable();
    // Other formats take the same fallback without a log line.
    if (adModule == AdModule::Interstitial)
        CustomDebug::LogWarning(
            lang::Format("Can't find {0} placement for {1}. ", ModuleName(adModule), placementName) +
            "Default placements configuration will be used");
    // A request for "Default" itself also arrives here when that placement is missing, and ends in
    // the error below.
    auto defaultPlacement = placements.find("Default");
    if (defaultPlacement == placements.end()) {
        CustomDebug::LogError(
            lang::Format("Can't find {0} placement for {1}", ModuleName(adModule), "Default"));
        return false;
    }
    // With no rules or checker of its own, the new placement answers by those of "Default", run
    // with the requested name. They are copied at this moment, so replacing "Default" later does
    // not change placements already derived from it.
    auto derived = std::make_shared<AdPlacementSpec>(placementName, *defaultPlacement->second,
                                                     std::vector<AdPlacementSpec::Rule>{}, nullptr);
    placements[placementName] = derived;
    return derived->IsAvailable();
}

}  // namespace services
