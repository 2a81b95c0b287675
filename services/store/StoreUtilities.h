#pragma once
// The store helpers: which store this build buys from, its purchasing module, the tier price table and the
// catalogue check. The store follows the build's store target (Google Play, Amazon, else unspecified); a
// development build buys from the development store ("fake") whatever the target.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/sdk/store/ConfigurationBuilder.h"
#include "platform/sdk/store/PurchasingTypes.h"

namespace services {

struct StoreItemSettings;

/// The Huawei store's name; no store kind of this build uses it.
struct HuaweiAppGallery {
    static constexpr std::string_view Name = "AppGallery";
};

class StoreUtilities {
  public:
    /// The price of tiers above the table, and of any tier the table lacks.
    static constexpr float UnknownTierPrice = 999.99f;

    /// The store purchases go to: the purchasing module's.
    static sdk::purchasing::AppStore StoreType();
    /// The package's standard module for the store target's store kind, made on first use and kept; in a
    /// development build it uses the development store always.
    static std::shared_ptr<sdk::purchasing::StandardPurchasingModule> PurchasingModule();
    /// The store kind of the build's store target: GooglePlay, AmazonAppStore, else NotSpecified.
    static sdk::purchasing::AppStore AndroidAppStoreType();
    /// US dollars: 0 below tier 1, tier - 0.01 up to 50, the table for 51 to 87; any other tier logs "Failed
    /// to get price from tier." (platform log, every build) and gives UnknownTierPrice.
    static float GetTierPrice(int32_t tier);
    /// Logs "Store type {0} in {1} is not supported!" (platform log) for each of the entry's store ids whose
    /// store has no name in StoreManager::SupportedStoreNames.
    static void CheckStoreItemSettings(const StoreItemSettings& settings);
    /// The development build's flag.
    static bool IsSandboxEnvironment();

    /// Buys from `store` (none: back to the build's store), for tests of another store's receipts; reset
    /// with the framework's state.
    static void UseStoreForTesting(std::optional<sdk::purchasing::AppStore> store);
};

}  // namespace services
