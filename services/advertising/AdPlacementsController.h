#pragma once
// The table of placements: per format, placements by name, and the availability question every request of
// the advertising manager ends in.
//
// An unknown name of a format that has placements behaves as that format's "Default": a placement of that
// name derived from "Default", with nothing of its own, is added (so the next question finds it); for
// interstitials this is logged as a warning, once. A format without placements, or without a "Default",
// answers false with an error log.

#include <map>
#include <memory>
#include <string>

#include "services/advertising/AdPlacementSpec.h"

namespace services {

class AdPlacementsController {
  public:
    /// Adds the placement under its format and name, replacing one of the same name.
    void AddPlacement(std::shared_ptr<AdPlacementSpec> placementSpec);
    /// The placement, or null.
    std::shared_ptr<AdPlacementSpec> GetPlacement(framework::AdModule adModule,
                                                  const std::string& placementName) const;
    bool IsAdModuleByPlacementAvailable(framework::AdModule adModule, const std::string& placementName);

  private:
    std::map<framework::AdModule, std::map<std::string, std::shared_ptr<AdPlacementSpec>>>
        advertisingPlacements_;
};

}  // namespace services
