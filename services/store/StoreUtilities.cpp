/*
 * Keeps one purchasing module for the process and answers the store questions that depend on it or
 * on the build. The module is made under a lock on first use, from the build's store target, and
 * StoreType reads its answer from that module, not from the target. A framework state reset drops
 * it, and the next request makes it again. The price lookup and the catalogue check keep no state.
 */
#include "services/store/StoreUtilities.h"

#include <array>
#include <mutex>

#include "framework/util/BuildInfo.h"
#include "framework/util/StaticState.h"
#include "host/PlatformInfo.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"
#include "services/store/StoreManager.h"
#include "services/store/StoreSettings.h"

namespace services {
namespace {

using sdk::purchasing::AppStore;
using sdk::purchasing::StandardPurchasingModule;

// Index 0 is tier 51 and index 36 is tier 87, so the size must stay 87 - 51 + 1 = 37.
constexpr std::array<float, 37> kTable51To87 = {
    54.99f,  59.99f,  64.99f,  69.99f,  74.99f,  79.99f,  84.99f,  89.99f,  94.99f,  99.99f,
    109.99f, 119.99f, 124.99f, 129.99f, 139.99f, 149.99f, 159.99f, 169.99f, 174.99f, 179.99f,
    189.99f, 199.99f, 209.99f, 219.99f, 229.99f, 239.99f, 249.99f, 299.99f, 349.99f, 399.99f,
    449.99f, 499.99f, 599.99f, 699.99f, 799.99f, 899.99f, 999.99f};

// The mutex guards the pointer, which is null until the first request and after a reset.
struct ModuleState {
    std::mutex mutex;
    std::shared_ptr<StandardPurchasingModule> module;
};

ModuleState& Modules() {
    static ModuleState state;
    return state;
}

// Takes the same non-recursive mutex as the functions that register it, so it must not be run
// while one of them holds the lock.
void ResetModule() {
    std::lock_guard lock(Modules().mutex);
    Modules().module.reset();
}

}  // namespace

AppStore StoreUtilities::StoreType() {
    return PurchasingModule()->Store();
}

std::shared_ptr<StandardPurchasingModule> StoreUtilities::PurchasingModule() {
    ModuleState& state = Modules();
    std::lock_guard lock(state.mutex);
    framework::StaticState::Register(&ResetModule);
    if (!state.module) {
        state.module = StandardPurchasingModule::Instance(AndroidAppStoreType());
        // Set only when the module is made; later calls return it as it stands.
        state.module->SetUseFakeStoreAlways(framework::BuildInfo::IsDevelopmentBuild);
    }
    return state.module;
}

AppStore StoreUtilities::AndroidAppStoreType() {
    switch (host::PlatformInfo::AndroidTarget()) {
        case host::AndroidTarget::GooglePlay:
            return AppStore::GooglePlay;
        case host::AndroidTarget::Amazon:
            return AppStore::AmazonAppStore;
        default:
            return AppStore::NotSpecified;
    }
}

float StoreUtilities::GetTierPrice(int32_t tier) {
    if (tier < 1) return 0.0f;
    // Tier 5 gives 4.99 and tier 50 gives 49.99; the table takes over at tier 51 with 54.99.
    if (tier <= 50) return static_cast<float>(tier) - 0.01f;
    // Tier 60 reads index 9, which is 99.99.
    if (tier <= 87) return kTable51To87[static_cast<size_t>(tier - 51)];
    lang::Log::Error("Store", "Failed to get price from tier.");
    // Tier 88 thus costs the same as tier 87, so the price alone does not show that the lookup
    // failed.
    return UnknownTierPrice;
}

void StoreUtilities::CheckStoreItemSettings(const StoreItemSettings& settings) {
    // An entry without a list of store ids passes silently.
    if (!settings.storeSpecificIds) return;
    for (const StoreIdInfo& info : *settings.storeSpecificIds) {
        // The loop goes on after a mismatch, so one entry can log several errors.
        if (StoreManager::SupportedStoreNames().contains(info.storeType)) continue;
        lang::Log::Error("Store", lang::Format("Store type {0} in {1} is not supported!",
                                               sdk::purchasing::AppStoreName(info.storeType),
                                               settings.id.value_or(std::string())));
    }
}

bool StoreUtilities::IsSandboxEnvironment() {
    return framework::BuildInfo::IsDevelopmentBuild;
}

void StoreUtilities::UseStoreForTesting(std::optional<AppStore> store) {
    ModuleState& state = Modules();
    std::lock_guard lock(state.mutex);
    framework::StaticState::Register(&ResetModule);
    // A given store replaces the module at once, without the development-store switch that
    // PurchasingModule sets. Null makes the next PurchasingModule call build the usual one.
    state.module = store ? StandardPurchasingModule::Instance(*store) : nullptr;
}

}  // namespace services
