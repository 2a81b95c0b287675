#pragma once
// The designers' table of the predefined availability rules and placements, read from the settings asset
// "AdPlacementsConfiguration". Each row says which manager layer registers it ("BaseAdvertisingManager" or
// "AdvertisingManager"), so each layer registers its own rows in table order.
//
// A rule row names its condition: one of the predicates its layer offers (BaseAdvertisingManager:
// "IsInterstitialAvailable", "IsBannerAvailable", "IsRewardedVideoAvailable",
// "IsCrossPromoInterstitialAvailable"; AdvertisingManager: see AdvertisingManager.h). A placement row lists
// rule names of its format, optionally a parent placement registered before it, and optionally a checker
// of its layer. A row that names something unknown is reported and left out.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/abstractions/AdModule.h"
#include "framework/services/AssetSingleton.h"

namespace services {

class AdPlacementsConfiguration : public framework::AssetSingleton<AdPlacementsConfiguration> {
  public:
    struct Rule {
        std::string registeredBy;
        framework::AdModule module = framework::AdModule::None;
        std::string name;
        /// Rules run in ascending priority.
        int32_t priority = 0;
        std::string condition;
    };
    struct Placement {
        std::string registeredBy;
        framework::AdModule module = framework::AdModule::None;
        std::string name;
        /// Empty: a placement of its own.
        std::string parent;
        std::vector<std::string> rules;
        /// Empty: no checker of its own.
        std::string checker;
    };

    std::vector<Rule> rules;
    std::vector<Placement> placements;
};

void DescribeType(lang::TypeBuilder<AdPlacementsConfiguration>& t);
void DescribeType(lang::TypeBuilder<AdPlacementsConfiguration::Rule>& t);
void DescribeType(lang::TypeBuilder<AdPlacementsConfiguration::Placement>& t);

}  // namespace services
