#pragma once
// One named placement of one format: an ordered list of availability rules and an optional final checker.
// It is available when every rule passes, in ascending priority (the first that fails ends the walk), and
// then the checker does (no checker passes). Every rule and the checker receive the placement's name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/AdModule.h"
#include "services/advertising/AdAvailabilityParametersLib.h"

namespace services {

class AdPlacementSpec {
  public:
    using Rule = AdAvailabilityParametersLib::Rule;
    using Checker = std::function<bool(const std::string& placementName)>;

    /// A placement of its own; the rules are sorted by priority (equal priorities keep their order).
    AdPlacementSpec(framework::AdModule module, std::string name, std::vector<Rule> rules, Checker checker);
    /// A placement derived from `parent`: the parent's format, the given rules followed by all of the
    /// parent's (shared, not copied), sorted; the checker passes when the given one (none passes) and the
    /// parent's (none passes) both do, both always asked, the given one first.
    AdPlacementSpec(std::string name, const AdPlacementSpec& parent, std::vector<Rule> rules,
                    Checker checker);

    framework::AdModule PlacementModule() const { return placementModule_; }
    const std::string& PlacementName() const { return placementName_; }
    /// In the order they are asked.
    const std::vector<Rule>& AdAvailabilityParameters() const { return adAvailabilityParameters_; }
    /// Empty when there is none.
    const Checker& PlacementAvailabilityChecker() const { return placementAvailabilityChecker_; }

    bool IsAvailable() const;

  private:
    framework::AdModule placementModule_;
    std::string placementName_;
    std::vector<Rule> adAvailabilityParameters_;
    Checker placementAvailabilityChecker_;
};

}  // namespace services
