#include "services/advertising/AdsNecessaryInfoServiceImplementation.h"

#include "framework/abstractions/PrivacyPersonalDataDeletingDetected.h"
#include "framework/services/Services.h"

namespace services {

AdsNecessaryInfoServiceImplementation::~AdsNecessaryInfoServiceImplementation() {
    if (deletionToken_) host::EventDispatcher::Unsubscribe(*deletionToken_);
    if (storeManager_)
        storeManager_->RemovePurchaseComplete(framework::IStoreManager::PurchaseCompleteHandler(
            this, &AdsNecessaryInfoServiceImplementation::OnPurchaseComplete));
}

lang::Event<>& AdsNecessaryInfoServiceImplementation::OnPurchasesListUpdate() {
    StoreManager();
    return onPurchasesListUpdate_;
}

lang::Event<>& AdsNecessaryInfoServiceImplementation::OnPersonalDataDeletingDetect() {
    PrivacyManager();
    return onPersonalDataDeletingDetect_;
}

lang::Event<int32_t>& AdsNecessaryInfoServiceImplementation::OnPlayerLevelUpdate() {
    StatisticsManager();
    return onPlayerLevelUpdate_;
}

int32_t AdsNecessaryInfoServiceImplementation::CurrentPlayerLevel() const {
    framework::IStatisticsManager* statistics = StatisticsManager();
    return statistics ? statistics->CurrentLevelNumber() : -1;
}

bool AdsNecessaryInfoServiceImplementation::IsPersonalDataDeleted() const {
    framework::IPrivacyManager* privacy = PrivacyManager();
    return privacy && privacy->WasPersonalDataDeleted();
}

framework::IPrivacyManager* AdsNecessaryInfoServiceImplementation::PrivacyManager() const {
    if (!privacyManager_) {
        privacyManager_ = framework::Services::PrivacyManager();
        if (privacyManager_) {
            auto* self = const_cast<AdsNecessaryInfoServiceImplementation*>(this);
            deletionToken_ = host::EventDispatcher::Subscribe<framework::PrivacyPersonalDataDeletingDetected>(
                [self](const std::shared_ptr<framework::PrivacyPersonalDataDeletingDetected>&) {
                    self->onPersonalDataDeletingDetect_.Raise();
                });
        }
    }
    return privacyManager_.get();
}

framework::IStatisticsManager* AdsNecessaryInfoServiceImplementation::StatisticsManager() const {
    if (!statisticsManager_) {
        statisticsManager_ = framework::Services::StatisticsManager();
        if (statisticsManager_) {
            auto* self = const_cast<AdsNecessaryInfoServiceImplementation*>(this);
            levelSubscription_ = statisticsManager_->OnCurrentLevelChanged().Subscribe(
                [self](int32_t) { self->onPlayerLevelUpdate_.Raise(self->CurrentPlayerLevel()); });
        }
    }
    return statisticsManager_.get();
}

framework::IStoreManager* AdsNecessaryInfoServiceImplementation::StoreManager() const {
    if (!storeManager_) {
        storeManager_ = framework::Services::StoreManager();
        if (storeManager_) {
            auto* self = const_cast<AdsNecessaryInfoServiceImplementation*>(this);
            storeManager_->AddPurchaseComplete(framework::IStoreManager::PurchaseCompleteHandler(
                self, &AdsNecessaryInfoServiceImplementation::OnPurchaseComplete));
        }
    }
    return storeManager_.get();
}

bool AdsNecessaryInfoServiceImplementation::OnPurchaseComplete(
    std::shared_ptr<framework::IPurchaseItemResult>) {
    onPurchasesListUpdate_.Raise();
    return false;  // never asks the store to complete a purchase at once
}

}  // namespace services
