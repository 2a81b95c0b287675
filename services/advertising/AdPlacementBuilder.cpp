/*
 * Resolves a record's rule names into shared rule objects, then builds either a standalone
 * placement or one derived from a parent. It only reads the two tables, so a result must be
 * registered by the caller before another record can name it as parent.
 */
#include "services/advertising/AdPlacementBuilder.h"

#include "platform/lang/Exceptions.h"
#include "platform/lang/StringFormat.h"
#include "services/advertising/AdvertisingNames.h"

namespace services {

std::shared_ptr<AdPlacementSpec> AdPlacementBuilder::CreatePlacementSpec(
    const framework::AdPlacementModel& placementModel) const {
    framework::AdModule module = placementModel.PlacementModule();
    std::vector<AdPlacementSpec::Rule> rules;
    // Rules are resolved before the parent is looked up, so a record with both an unknown rule and
    // an unknown parent fails on the rule.
    for (const std::string& key : placementModel.AvailabilityParametersKeys())
        rules.push_back(availabilityParametersLib_.GetAdAvailabilityParameter(module, key));
    const std::optional<std::string>& parentName = placementModel.ExistedPlacementName();
    if (!parentName || parentName->empty())
        return std::make_shared<AdPlacementSpec>(module, placementModel.PlacementName(), std::move(rules),
                                                 placementModel.PlacementAvailabilityChecker());
    // The parent is searched under the record's own format: a banner record cannot derive from an
    // interstitial placement.
    std::shared_ptr<AdPlacementSpec> parent = placementsController_.GetPlacement(module, *parentName);
    if (!parent)
        throw lang::ArgumentException(lang::Format("{0} placement with name ", ModuleName(module)) +
                                      *parentName + " doesn't exist");
    return std::make_shared<AdPlacementSpec>(placementModel.PlacementName(), *parent, std::move(rules),
                                             placementModel.PlacementAvailabilityChecker());
}

}  // namespace services
