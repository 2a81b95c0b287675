/*
 * Reports impressions, clicks and shows of a campaign described by ICrossPromoAdData, and signals
 * when conversion data has arrived.
 */
#pragma once
// Cross-promotion tracking through the attribution service.

#include <memory>
#include <string>

#include "framework/abstractions/ICrossPromoAdData.h"
#include "platform/lang/Event.h"

namespace framework {

class ICrossPromoTracker {
  public:
    virtual ~ICrossPromoTracker() = default;
    virtual std::string CampaignName() const = 0;
    virtual void Initialize() = 0;
    virtual void TrackImpression(std::shared_ptr<ICrossPromoAdData> data, const std::string& placement,
                                 const std::string& version) = 0;
    virtual void TrackClickAndOpenStore(std::shared_ptr<ICrossPromoAdData> data, const std::string& placement,
                                        const std::string& version) = 0;
    // Unlike the two calls above, this one takes an event name and a status instead of a placement
    // and a version.
    virtual void TrackAdShow(const std::string& eventName, const std::string& status,
                             std::shared_ptr<ICrossPromoAdData> data, bool isWatched) = 0;
    // The event carries no arguments, so a listener learns only that data arrived and must read
    // any details elsewhere.
    virtual lang::Event<>& OnConversionDataReceived() = 0;
};

void DescribeType(lang::TypeBuilder<ICrossPromoTracker>& t);

}  // namespace framework
