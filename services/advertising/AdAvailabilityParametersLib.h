#pragma once
// The table of availability rules: per format, rules by name. Placements hold the rule objects they were
// built with, so a rule added later does not reach them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/AdAvailabilityParameter.h"

namespace services {

class AdAvailabilityParametersLib {
  public:
    using Rule = std::shared_ptr<const framework::AdAvailabilityParameter>;

    /// Adds the rule; one of the same format and name is replaced, with the warning
    /// "Update <format> placement <name> availability".
    void Add(const framework::AdAvailabilityParameter& rule);
    void Add(const std::vector<framework::AdAvailabilityParameter>& rules);
    /// The rule; lang::KeyNotFoundException naming the format and the key when it is not registered.
    Rule GetAdAvailabilityParameter(framework::AdModule adModule, const std::string& key) const;
    bool Contains(framework::AdModule adModule, const std::string& key) const;

  private:
    std::map<framework::AdModule, std::map<std::string, Rule>> adParameters_;
};

}  // namespace services
