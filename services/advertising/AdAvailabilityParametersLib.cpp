/*
 * Stores rules in a two-level map, format first and name second, and hands them out as shared
 * pointers to const copies. Add writes the table, while GetAdAvailabilityParameter and Contains
 * only read it.
 */
#include "services/advertising/AdAvailabilityParametersLib.h"

#include "framework/util/CustomDebug.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/StringFormat.h"
#include "services/advertising/AdvertisingNames.h"

namespace services {

void AdAvailabilityParametersLib::Add(const framework::AdAvailabilityParameter& rule) {
    auto& rules = adParameters_[rule.ParameterModule()];
    // The null only claims the slot and shows whether the name was already taken; the slot is
    // filled below in either case.
    auto [it, added] = rules.try_emplace(rule.ParameterName(), nullptr);
    if (!added)
        framework::CustomDebug::LogWarning(lang::Format("Update {0} ", ModuleName(rule.ParameterModule())) +
                                           "placement " + rule.ParameterName() + " availability");
    // A fresh object is made instead of overwriting the old one, so placements holding the
    // previous pointer keep their rule unchanged.
    it->second = std::make_shared<const framework::AdAvailabilityParameter>(rule);
}

// Rules go in by list order, so of two with the same format and name the later one stays.
void AdAvailabilityParametersLib::Add(const std::vector<framework::AdAvailabilityParameter>& rules) {
    for (const auto& rule : rules) Add(rule);
}

AdAvailabilityParametersLib::Rule AdAvailabilityParametersLib::GetAdAvailabilityParameter(
    framework::AdModule adModule, const std::string& key) const {
    auto module = adParameters_.find(adModule);
    if (module != adParameters_.end()) {
        auto rule = module->second.find(key);
        if (rule != module->second.end()) return rule->second;
    }
    throw lang::KeyNotFoundException("No " + ModuleName(adModule) + " availability rule named '" + key + "'");
}

bool AdAvailabilityParametersLib::Contains(framework::AdModule adModule, const std::string& key) const {
    auto module = adParameters_.find(adModule);
    return module != adParameters_.end() && module->second.count(key) > 0;
}

}  // namespace services
