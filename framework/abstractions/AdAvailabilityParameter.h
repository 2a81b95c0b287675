#pragma once
// One named availability rule of an advertisement format.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/abstractions/AdModule.h"

namespace framework {

class AdAvailabilityParameter {
  public:
    using Check = std::function<bool(const std::string& placement)>;

    /// Priority 0.
    AdAvailabilityParameter(AdModule module, std::string name, Check check)
        : AdAvailabilityParameter(module, std::move(name), std::move(check), 0) {}
    AdAvailabilityParameter(AdModule module, std::string name, Check check, int32_t priority)
        : availabilityCheckFunc_(std::move(check)),
          module_(module),
          name_(std::move(name)),
          priority_(priority) {}

    AdModule ParameterModule() const { return module_; }
    const std::string& ParameterName() const { return name_; }
    int32_t Priority() const { return priority_; }
    /// The rule's answer for that placement name; false when the rule has no check.
    bool IsAvailable(const std::string& placement) const {
        return availabilityCheckFunc_ ? availabilityCheckFunc_(placement) : false;
    }

  private:
    Check availabilityCheckFunc_;
    AdModule module_;
    std::string name_;
    int32_t priority_;
};

}  // namespace framework
