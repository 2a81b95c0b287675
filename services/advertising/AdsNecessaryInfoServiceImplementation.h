#pragma once
// The framework's own source of the game data the advertising manager needs, over container services: the
// level of the statistics manager (-1 without one), the personal-data deletion of the privacy manager (not
// deleted without one), and the purchases of the store. Each service is fetched and listened to on the first
// read of its value. The game supplies its own source instead, so nothing makes one in this program.

#include <memory>
#include <optional>

#include "framework/abstractions/IAdvertisingNecessaryInfo.h"
#include "framework/abstractions/IPrivacyManager.h"
#include "framework/abstractions/IStatisticsManager.h"
#include "framework/abstractions/IStoreManager.h"
#include "host/events/EventDispatcher.h"

namespace services {

class AdsNecessaryInfoServiceImplementation final : public framework::IAdvertisingNecessaryInfo {
  public:
    ~AdsNecessaryInfoServiceImplementation() override;

    lang::Event<>& OnPurchasesListUpdate() override;
    lang::Event<>& OnPersonalDataDeletingDetect() override;
    lang::Event<int32_t>& OnPlayerLevelUpdate() override;
    /// The statistics manager's level, or -1.
    int32_t CurrentPlayerLevel() const override;
    bool IsPersonalDataDeleted() const override;

  private:
    framework::IPrivacyManager* PrivacyManager() const;
    framework::IStatisticsManager* StatisticsManager() const;
    framework::IStoreManager* StoreManager() const;

    lang::Event<> onPurchasesListUpdate_;
    lang::Event<> onPersonalDataDeletingDetect_;
    lang::Event<int32_t> onPlayerLevelUpdate_;
    mutable std::shared_ptr<framework::IPrivacyManager> privacyManager_;
    mutable std::shared_ptr<framework::IStatisticsManager> statisticsManager_;
    mutable std::shared_ptr<framework::IStoreManager> storeManager_;
    mutable lang::Subscription levelSubscription_;
    /// What the handlers of the aggregator and the store hold: they do nothing once it is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
