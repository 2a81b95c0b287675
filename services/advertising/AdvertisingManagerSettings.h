#pragma once
// What the game hands the advertising manager, registered in the container as IAdvertisingManagerSettings
// before start-up: the ad networks in priority order, the necessary-info object, the A/B records, and extra
// rules and placements (none in this game). The manager reads it once.

#include "framework/abstractions/IAdvertisingManagerSettings.h"

namespace services {

class AdvertisingManagerSettings final : public framework::IAdvertisingManagerSettings {
  public:
    std::vector<std::shared_ptr<framework::IAdvertisingService>> AdServices() const override {
        return adServices_;
    }
    void SetAdServices(std::vector<std::shared_ptr<framework::IAdvertisingService>> value) override {
        adServices_ = std::move(value);
    }
    std::shared_ptr<framework::IAdvertisingNecessaryInfo> AdvertisingInfo() const override {
        return advertisingInfo_;
    }
    void SetAdvertisingInfo(std::shared_ptr<framework::IAdvertisingNecessaryInfo> value) override {
        advertisingInfo_ = std::move(value);
    }
    std::vector<std::shared_ptr<framework::IAdvertisingAbTestData>> AbTestData() const override {
        return abTestData_;
    }
    void SetAbTestData(std::vector<std::shared_ptr<framework::IAdvertisingAbTestData>> value) override {
        abTestData_ = std::move(value);
    }
    std::vector<framework::AdAvailabilityParameter> AdAvailabilityParameters() const override {
        return adAvailabilityParameters_;
    }
    void SetAdAvailabilityParameters(std::vector<framework::AdAvailabilityParameter> value) override {
        adAvailabilityParameters_ = std::move(value);
    }
    std::vector<framework::AdPlacementModel> AdvertisingPlacements() const override {
        return advertisingPlacements_;
    }
    void SetAdvertisingPlacements(std::vector<framework::AdPlacementModel> value) override {
        advertisingPlacements_ = std::move(value);
    }

  private:
    std::vector<std::shared_ptr<framework::IAdvertisingService>> adServices_;
    std::shared_ptr<framework::IAdvertisingNecessaryInfo> advertisingInfo_;
    std::vector<std::shared_ptr<framework::IAdvertisingAbTestData>> abTestData_;
    std::vector<framework::AdAvailabilityParameter> adAvailabilityParameters_;
    std::vector<framework::AdPlacementModel> advertisingPlacements_;
};

void DescribeType(lang::TypeBuilder<AdvertisingManagerSettings>& t);

}  // namespace services
