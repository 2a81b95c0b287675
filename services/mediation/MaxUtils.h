#pragma once
// The impression-revenue JSON that travels with every revenue report of the mediation adapter: one object of
// nine members in a fixed order, each a text or null when the SDK gives none:
//   ad_format, country_code, id, max_ad_unit_id, network_name, revenue, third_party_ad_placement_id,
//   app_version, user_segment
// "revenue" is the double's invariant text in the general format ("0.0125").

#include <string>

#include "framework/abstractions/AdModule.h"
#include "platform/sdk/mediation/MaxSdk.h"

namespace services {

class MaxUtils {
  public:
    /// Records the application's version text.
    static void Initialize();
    static const std::string& AppVersion();
    static std::string GetRevenueInfo(framework::AdModule adModule, const sdk::MaxAdInfo& adInfo);

  private:
    static void ResetStatics();
};

}  // namespace services
