#pragma once
// The game's source of what the advertising manager needs: the player's level (Player::TotalLevel, 1 for a
// new player), whether the player's personal data was deleted (the container's privacy manager; not deleted
// without one), and the events of each change. Start-up hands it to the advertising settings and calls
// InitListeners once the start-up queue has completed. Main thread.

#include <memory>

#include "framework/abstractions/IAdvertisingNecessaryInfo.h"
#include "framework/abstractions/IStoreManager.h"
#include "host/events/EventDispatcher.h"

namespace game {

class AdvertisingNecessaryGameData final : public framework::IAdvertisingNecessaryInfo {
  public:
    ~AdvertisingNecessaryGameData() override;

    lang::Event<>& OnPersonalDataDeletingDetect() override { return onPersonalDataDeletingDetect_; }
    lang::Event<>& OnPurchasesListUpdate() override { return onPurchasesListUpdate_; }
    lang::Event<int32_t>& OnPlayerLevelUpdate() override { return onPlayerLevelUpdate_; }
    int32_t CurrentPlayerLevel() const override;
    bool IsPersonalDataDeleted() const override;

    /// Starts listening to personal-data deletion, completed purchases (when a store is registered) and the
    /// player's level-ups. Once; a second call does nothing.
    void InitListeners();

  private:
    lang::Event<> onPersonalDataDeletingDetect_;
    lang::Event<> onPurchasesListUpdate_;
    lang::Event<int32_t> onPlayerLevelUpdate_;
    std::shared_ptr<framework::IStoreManager> storeManager_;
    /// What the handlers of the aggregator and the store hold: they do nothing once it is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    lang::Subscription levelUpSubscription_;
    bool listening_ = false;
};

}  // namespace game
