#pragma once
// Private to the advertising module: the names of formats and results as logs and analytics print them.

#include <string>

#include "framework/abstractions/AdModule.h"

namespace services {

/// "Interstitial", "RewardedVideo", ...; the number for a value that names no format.
std::string ModuleName(framework::AdModule module);
/// "Success", "NoInternet", ...
std::string ResultName(framework::AdActionResultType result);

}  // namespace services
