#pragma once
// The advertisement formats (bit values, so a set of formats fits in one value) and the result of an
// advertisement action.

#include <cstdint>

#include "platform/lang/Type.h"

namespace framework {

enum class AdModule : int32_t {
    None = 0,
    RewardedVideo = 1,  ///< a video watched for a reward
    Interstitial = 2,   ///< a full-screen advertisement between screens
    Banner = 4,         ///< a strip along the screen edge
};
constexpr AdModule operator|(AdModule a, AdModule b) {
    return static_cast<AdModule>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr AdModule operator&(AdModule a, AdModule b) {
    return static_cast<AdModule>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

enum class AdActionResultType : int32_t {
    Error = 0,
    Success = 1,
    Skip = 2,
    NoInternet = 3,
    NotAvailable = 4
};

void DescribeType(lang::TypeBuilder<AdModule>& t);
void DescribeType(lang::TypeBuilder<AdActionResultType>& t);

}  // namespace framework
