#pragma once
// The analytics settings the game's start-up registers in the container: the back-ends, in the order they
// get the device identifier and are started.

#include <memory>
#include <vector>

#include "framework/abstractions/IAnalyticsManagerSettings.h"

namespace services {

class AnalyticsManagerSettings final : public framework::IAnalyticsManagerSettings {
  public:
    AnalyticsManagerSettings() = default;
    explicit AnalyticsManagerSettings(std::vector<std::shared_ptr<framework::IAnalyticsService>> services)
        : services_(std::move(services)) {}

    std::vector<std::shared_ptr<framework::IAnalyticsService>> Services() const override { return services_; }
    void SetServices(std::vector<std::shared_ptr<framework::IAnalyticsService>> services) {
        services_ = std::move(services);
    }

  private:
    std::vector<std::shared_ptr<framework::IAnalyticsService>> services_;
};

void DescribeType(lang::TypeBuilder<AnalyticsManagerSettings>& t);

}  // namespace services
