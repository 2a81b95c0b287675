/*
 * Looks up the A/B reward settings of a placement and picks the video state for the player's
 * level.
 */
#include "services/advertising/AdsRewardedVideoPlacementsController.h"

#include "platform/lang/Exceptions.h"

namespace services {

using framework::RewardedVideoShowingAdsState;

framework::RewardedVideoPlacementSettings AdsRewardedVideoPlacementsController::GetPlacementSettings(
    const std::string& placement, int32_t level) const {
    auto found = remoteRewardsSettings_.find(placement);
    if (found == remoteRewardsSettings_.end())
        throw lang::ArgumentException("Placement " + placement + " is not valid");
    // Checked before the cast to size_t below, where a negative level would become a huge index
    // into the loop.
    if (level <= 0) throw lang::ArgumentException("Not valid level for " + placement);
    const framework::AbTestRvSettings& settings = found->second;
    const auto& main = settings.RewardedMain();
    const auto& loop = settings.RewardedLoop();
    framework::RewardedVideoPlacementSettings result;
    result.reward = settings.RewardValue();
    // With three main states and two loop states, level 3 reads main[2], level 4 gives (4 - 3 - 1)
    // % 2 = 0 and reads loop[0], level 5 reads loop[1], and level 6 is back at loop[0].
    auto index = static_cast<size_t>(level);
    if (index <= main.size())
        result.showAdsState = main[index - 1];
    else if (loop.empty())
        result.showAdsState = RewardedVideoShowingAdsState::None;
    else
        result.showAdsState = loop[(index - main.size() - 1) % loop.size()];
    return result;
}

}  // namespace services
