#pragma once
// Cross-promotion tracking through the attribution service: impressions and clicks of a promoted
// application go to the service's tracking endpoints over HTTP, a click then opens the promoted
// application's store page, and an advertisement shown is a rich event "af_cross_promotion". The game makes
// one and never starts it, so no request is made.

#include <memory>
#include <mutex>
#include <string>

#include "framework/abstractions/ICrossPromoTracker.h"
#include "framework/abstractions/IEventLogger.h"

namespace services {

class AppsFlyerCrossPromoTracker final : public framework::ICrossPromoTracker {
  public:
    static constexpr const char* LogCategory = "AppsFlyer";

    std::string CampaignName() const override;
    /// Takes the advertising identifier (when the container has the service), starts the bridge with the
    /// asset's settings and listens for the conversion data.
    void Initialize() override;
    void TrackImpression(std::shared_ptr<framework::ICrossPromoAdData> data, const std::string& placement,
                         const std::string& version) override;
    void TrackClickAndOpenStore(std::shared_ptr<framework::ICrossPromoAdData> data,
                                const std::string& placement, const std::string& version) override;
    void TrackAdShow(const std::string& eventName, const std::string& status,
                     std::shared_ptr<framework::ICrossPromoAdData> data, bool isWatched) override;
    lang::Event<>& OnConversionDataReceived() override { return onConversionDataReceived_; }

    /// The tracking parameters of a placement and version, in the service's order.
    framework::EventParameters TrackingParameters(const framework::ICrossPromoAdData& data,
                                                  const std::string& placement,
                                                  const std::string& version) const;

  private:
    mutable std::mutex mutex_;
    std::string advertisingId_;
    lang::Event<> onConversionDataReceived_;
    lang::Subscription conversion_;
};

void DescribeType(lang::TypeBuilder<AppsFlyerCrossPromoTracker>& t);

}  // namespace services
