#pragma once
// A placement the game adds to the advertising manager; read-only after construction.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/abstractions/AdModule.h"

namespace framework {

class AdPlacementModel {
  public:
    /// Answers whether the placement of that name may show now.
    using AvailabilityChecker = std::function<bool(const std::string& placementName)>;

    /// No existing placement to start from.
    AdPlacementModel(AdModule module, std::string name, std::vector<std::string> availabilityParametersKeys,
                     AvailabilityChecker checker)
        : module_(module),
          name_(std::move(name)),
          keys_(std::move(availabilityParametersKeys)),
          checker_(std::move(checker)) {}
    /// Starts from the rules of the existing placement `existedName`.
    AdPlacementModel(AdModule module, std::string name, std::string existedName,
                     std::vector<std::string> availabilityParametersKeys, AvailabilityChecker checker)
        : module_(module),
          name_(std::move(name)),
          existed_(std::move(existedName)),
          keys_(std::move(availabilityParametersKeys)),
          checker_(std::move(checker)) {}

    AdModule PlacementModule() const { return module_; }
    const std::string& PlacementName() const { return name_; }
    /// Absent unless given.
    const std::optional<std::string>& ExistedPlacementName() const { return existed_; }
    /// Names of the availability parameters that apply.
    const std::vector<std::string>& AvailabilityParametersKeys() const { return keys_; }
    /// May be empty.
    const AvailabilityChecker& PlacementAvailabilityChecker() const { return checker_; }

  private:
    AdModule module_;
    std::string name_;
    std::optional<std::string> existed_;
    std::vector<std::string> keys_;
    AvailabilityChecker checker_;
};

}  // namespace framework
