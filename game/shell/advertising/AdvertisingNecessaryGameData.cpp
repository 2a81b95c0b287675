#include "game/shell/advertising/AdvertisingNecessaryGameData.h"

#include "framework/abstractions/PrivacyPersonalDataDeletingDetected.h"
#include "framework/services/Services.h"
#include "game/core/profile/Player.h"

namespace game {

// The aggregator's and the store's handlers stay: at exit either may be gone before this object; they do
// nothing once it is.
AdvertisingNecessaryGameData::~AdvertisingNecessaryGameData() = default;

int32_t AdvertisingNecessaryGameData::CurrentPlayerLevel() const {
    return static_cast<int32_t>(Player::TotalLevel());
}

bool AdvertisingNecessaryGameData::IsPersonalDataDeleted() const {
    auto privacy = framework::Services::PrivacyManager();
    return privacy && privacy->WasPersonalDataDeleted();
}

void AdvertisingNecessaryGameData::InitListeners() {
    if (listening_) return;
    listening_ = true;
    std::weak_ptr<int> alive = alive_;
    host::EventDispatcher::Subscribe<framework::PrivacyPersonalDataDeletingDetected>(
        [this, alive](const std::shared_ptr<framework::PrivacyPersonalDataDeletingDetected>&) {
            if (!alive.expired()) onPersonalDataDeletingDetect_.Raise();
        });
    storeManager_ = framework::Services::StoreManager();
    if (storeManager_)
        storeManager_->AddPurchaseComplete([this, alive](std::shared_ptr<framework::IPurchaseItemResult>) {
            if (!alive.expired()) onPurchasesListUpdate_.Raise();
            return false;  // never asks the store to complete a purchase at once
        });
    levelUpSubscription_ = Player::OnLevelUp().Subscribe(
        [this] { onPlayerLevelUpdate_.Raise(static_cast<int32_t>(Player::TotalLevel())); });
}

}  // namespace game
