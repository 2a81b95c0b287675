#pragma once
// Builds a placement from a declarative record over the rule table and the placement table.

#include <memory>

#include "framework/abstractions/AdPlacementModel.h"
#include "services/advertising/AdAvailabilityParametersLib.h"
#include "services/advertising/AdPlacementsController.h"

namespace services {

class AdPlacementBuilder {
  public:
    /// Both tables outlive the builder.
    AdPlacementBuilder(const AdAvailabilityParametersLib& availabilityParametersLib,
                       const AdPlacementsController& placementsController)
        : availabilityParametersLib_(availabilityParametersLib),
          placementsController_(placementsController) {}

    /// A new placement, not yet registered: the record's rules (of the record's format, in its order) and
    /// checker, derived from the parent the record names when it names one. A rule name the table lacks
    /// throws lang::KeyNotFoundException; a parent that does not exist throws lang::ArgumentException
    /// "<format> placement with name <parent> doesn't exist".
    std::shared_ptr<AdPlacementSpec> CreatePlacementSpec(
        const framework::AdPlacementModel& placementModel) const;

  private:
    const AdAvailabilityParametersLib& availabilityParametersLib_;
    const AdPlacementsController& placementsController_;
};

}  // namespace services
