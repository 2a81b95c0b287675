#pragma once
// The store's tests: the services' fixture (engine, device, data directory, advertising identifier) with the
// store stand-in back to its first state and selling three products of the application "com.example.game",
// a catalogue of store settings entries, and a store manager started over them.

#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/IPurchaseAnalytics.h"
#include "framework/services/Services.h"
#include "platform/engine/device/Application.h"
#include "platform/sdk/store/StoreSimulator.h"
#include "services/store/StoreItem.h"
#include "services/store/StoreManager.h"
#include "services/store/StoreSettings.h"
#include "services/store/StoreTypes.h"
#include "services/store/StoreUtilities.h"
#include "tests/services/ServicesFixture.h"

namespace services::testing {

inline const std::string kApp = "com.example.game";
inline const std::string kCoinsId = kApp + ".iap.coins";
inline const std::string kGemsId = kApp + ".iap.gems";
inline const std::string kNoAdsId = kApp + ".iap.noads";

/// The purchase-revenue service, recording what it is asked to log.
class RecordingPurchaseAnalytics final : public framework::IPurchaseAnalytics {
  public:
    std::string AnalyticsUserId() const override { return "1700000000000-7654321"; }
    std::string AnalyticsAppId() const override { return kApp; }
    void LogPurchase(const std::string& productId, const std::string& currencyCode, const std::string& price,
                     const std::string& transactionId, const std::string& androidPurchaseDataJson,
                     const std::string& androidPurchaseSignature,
                     const std::string& androidPublicKey) override {
        if (failing) throw std::runtime_error("the service is down");
        logged.push_back({productId, currencyCode, price, transactionId, androidPurchaseDataJson,
                          androidPurchaseSignature, androidPublicKey});
    }
    bool failing = false;
    std::vector<std::vector<std::string>> logged;
};

class StoreTest : public ServicesTest {
  protected:
    StoreTest() {
        RegisterStoreTypes();
        engine::Application::SetIdentifier(kApp);
        sdk::purchasing::StoreSimulator::Reset();
        sdk::purchasing::StoreSimulator::SetCatalogue(
            {{kCoinsId, *sdk::purchasing::Decimal::Parse("1.99"), "USD", "Coins", "A bag of coins", ""},
             {kGemsId, *sdk::purchasing::Decimal::Parse("4.995"), "EUR", "Gems", "", ""},
             {kNoAdsId, *sdk::purchasing::Decimal::Parse("4.985"), "USD", "No adverts", "", ""}});
    }
    ~StoreTest() override { sdk::purchasing::StoreSimulator::Reset(); }

    static StoreItemSettings Entry(
        std::string id, int32_t tier = 2,
        sdk::purchasing::ProductType type = sdk::purchasing::ProductType::Consumable) {
        StoreItemSettings entry;
        entry.id = std::move(id);
        entry.priceTier = tier;
        entry.itemType = type;
        return entry;
    }
    /// Settings of "coins", "gems" and "noads" (a product the catalogue sells too) and "missing" (one it
    /// does not), bound in the container.
    std::shared_ptr<StoreSettings> BindSettings(std::vector<StoreItemSettings> entries = {}) {
        if (entries.empty())
            entries = {Entry("coins", 2), Entry("gems", 5), Entry("noads", 3), Entry("missing", 10)};
        settings = std::make_shared<StoreSettings>();
        settings->googlePlayAppPublicKey = "MIIBpublickey0042";
        settings->storeItemsSettings = std::move(entries);
        framework::Services::CreateServiceSingleton<framework::IStoreSettings, StoreSettings>(settings);
        return settings;
    }
    /// A manager initialised over the bound settings; `started`: the store's start has come.
    std::shared_ptr<StoreManager> Manager(
        bool started = true, std::shared_ptr<framework::IPurchaseAnalytics> analytics = nullptr,
        std::shared_ptr<framework::IPurchaseAnalyticsParameters> parameters = nullptr) {
        if (!settings) BindSettings();
        auto manager = std::make_shared<StoreManager>();
        const std::string error = manager->Initialize(
            settings, framework::Services::GetService<framework::IAdvertisingIdentifier>(),
            std::move(analytics), std::move(parameters));
        EXPECT_EQ(error, "");
        if (started) SettleUntil([&] { return manager->IsInitialized(); });
        return manager;
    }
    static std::shared_ptr<StoreItem> Item(const StoreManager& manager, const std::string& id) {
        return std::dynamic_pointer_cast<StoreItem>(manager.GetStoreItem(id));
    }
    /// Buys `id` with the scripted answer and lets the answer come.
    void Buy(StoreManager& manager, const std::string& id, sdk::purchasing::PurchaseAnswer answer,
             framework::IStoreItem::PurchaseCallback callback = nullptr) {
        sdk::purchasing::StoreSimulator::ScriptPurchase(answer);
        manager.PurchaseItem(id, std::move(callback));
        Settle();
    }
    static size_t Kept() {
        return sdk::purchasing::StoreSimulator::Purchases(sdk::purchasing::AppStore::Fake).size();
    }

    std::shared_ptr<StoreSettings> settings;
};

}  // namespace services::testing
