#pragma once
// The rewarded-video module of an ad network: the ready flag and the show at a placement; the close comes
// back through Invoke_OnAdHide with Success when the reward was earned, Skip when it was not.

#include <string>

#include "services/advertising/EventAdsImplementor.h"

namespace services {

class IRewardedVideo {
  public:
    virtual ~IRewardedVideo() = default;
    /// A video is loaded and may be shown.
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placementName) = 0;
};

class RewardedVideoModuleImplementor : public EventAdsImplementor, public IRewardedVideo {
  public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::RewardedVideo; }
    virtual void SetIsVideoAvailable(bool value) = 0;
};

void DescribeType(lang::TypeBuilder<IRewardedVideo>& t);
void DescribeType(lang::TypeBuilder<RewardedVideoModuleImplementor>& t);

}  // namespace services
