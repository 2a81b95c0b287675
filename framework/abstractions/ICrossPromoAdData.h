/*
 * Gives read-only access to one campaign's identifiers, links, media and look-back periods, all as
 * text; ICrossPromoTracker takes such an object with each impression, click or show it tracks.
 */
#pragma once
// One cross-promotion campaign's data (spellings kept as the attribution service names them).

#include <string>

#include "platform/lang/Type.h"

namespace framework {

class ICrossPromoAdData {
  public:
    virtual ~ICrossPromoAdData() = default;
    virtual std::string AppId() const = 0;
    virtual std::string AppName() const = 0;
    virtual std::string StoreId() const = 0;
    virtual std::string StoreUrl() const = 0;
    virtual std::string DeepLink() const = 0;
    virtual std::string VideoPortraitUrl() const = 0;
    virtual std::string VideoLandscapeUrl() const = 0;
    virtual std::string CampaignName() const = 0;
    // The spelling is part of the contract: a class that declares CampaignId instead does not
    // override this and stays abstract.
    virtual std::string CampainId() const = 0;
    // Both look-back periods are strings and the interface states no unit, so code that needs to
    // calculate with them must parse them first.
    virtual std::string ClickLookbackPeriod() const = 0;
    virtual std::string ViewthroughLookbackPeriod() const = 0;
    virtual std::string MediaSource() const = 0;
    virtual std::string PortraitContentName() const = 0;
    virtual std::string PromotionId() const = 0;
    virtual std::string PromotionName() const = 0;
    virtual std::string LandscapeContentName() const = 0;
    virtual std::string CurrentAppId() const = 0;
};

void DescribeType(lang::TypeBuilder<ICrossPromoAdData>& t);

}  // namespace framework
