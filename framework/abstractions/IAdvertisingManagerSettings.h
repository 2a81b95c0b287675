/*
 * Carries the five inputs of IAdvertisingManager::Initialize as getter and setter pairs, so they
 * can be gathered one at a time before the manager starts.
 */
#pragma once
// What the game hands the advertising manager at start-up: the ad networks, the game's advertising data,
// the A/B records, the availability rules and the placements.

#include <memory>
#include <vector>

#include "framework/abstractions/AdAvailabilityParameter.h"
#include "framework/abstractions/AdPlacementModel.h"
#include "framework/abstractions/IAdvertisingAbTestData.h"
#include "framework/abstractions/IAdvertisingNecessaryInfo.h"
#include "framework/abstractions/IAdvertisingService.h"

namespace framework {

class IAdvertisingManagerSettings {
  public:
    virtual ~IAdvertisingManagerSettings() = default;
    // The list is returned by value, so adding a network to the result changes only that copy; to
    // change the stored list, edit the copy and pass it to SetAdServices. The elements are shared
    // pointers, so the networks themselves are not duplicated.
    virtual std::vector<std::shared_ptr<IAdvertisingService>> AdServices() const = 0;
    virtual void SetAdServices(std::vector<std::shared_ptr<IAdvertisingService>> value) = 0;
    virtual std::shared_ptr<IAdvertisingNecessaryInfo> AdvertisingInfo() const = 0;
    virtual void SetAdvertisingInfo(std::shared_ptr<IAdvertisingNecessaryInfo> value) = 0;
    virtual std::vector<std::shared_ptr<IAdvertisingAbTestData>> AbTestData() const = 0;
    virtual void SetAbTestData(std::vector<std::shared_ptr<IAdvertisingAbTestData>> value) = 0;
    virtual std::vector<AdAvailabilityParameter> AdAvailabilityParameters() const = 0;
    virtual void SetAdAvailabilityParameters(std::vector<AdAvailabilityParameter> value) = 0;
    // AdPlacementModel has no setters, so changing one placement means building a new model and
    // setting the whole list again.
    virtual std::vector<AdPlacementModel> AdvertisingPlacements() const = 0;
    virtual void SetAdvertisingPlacements(std::vector<AdPlacementModel> value) = 0;
};

void DescribeType(lang::TypeBuilder<IAdvertisingManagerSettings>& t);

}  // namespace framework
