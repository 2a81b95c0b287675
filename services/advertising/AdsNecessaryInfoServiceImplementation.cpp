/*
 * Gathers the facts and events that ad code needs from the privacy, statistics and store managers.
 * Each manager is fetched on first use, cached, and hooked in the same step, so its handler is
 * added once and passes the manager's news on to this object's own event. Both the event accessors
 * and the value getters go through these lazy functions, so whichever is called first makes the
 * connection.
 */
#include "services/advertising/AdsNecessaryInfoServiceImplementation.h"

#include "framework/abstractions/PrivacyPersonalDataDeletingDetected.h"
#include "framework/services/Services.h"

namespace services {

// The aggregator's and the store's handlers stay: at exit either may be gone before this object; they do
// nothing once it is.
AdsNecessaryInfoServiceImplementation::~AdsNecessaryInfoServiceImplementation() = default;

// The call is made for its side effect: it hooks the store, if there is one, before the caller
// gets the event to subscribe to. The two accessors below work the same way.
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

// Gives -1 when there is no statistics manager, so callers can tell that from a level the manager
// reports.
int32_t AdsNecessaryInfoServiceImplementation::CurrentPlayerLevel() const {
    framework::IStatisticsManager* statistics = StatisticsManager();
    return statistics ? statistics->CurrentLevelNumber() : -1;
}

// Without a privacy manager the answer is false, the same as for data that was not deleted.
bool AdsNecessaryInfoServiceImplementation::IsPersonalDataDeleted() const {
    framework::IPrivacyManager* privacy = PrivacyManager();
    return privacy && privacy->WasPersonalDataDeleted();
}

framework::IPrivacyManager* AdsNecessaryInfoServiceImplementation::PrivacyManager() const {
    // A null result is not remembered as final: the next call asks Services again, and the
    // subscription is made only once a manager is found.
    if (!privacyManager_) {
        privacyManager_ = framework::Services::PrivacyManager();
        if (privacyManager_) {
            // The lazy functions are const so that const getters can use them, but raising the
            // event later needs a non-const object.
            auto* self = const_cast<AdsNecessaryInfoServiceImplementation*>(this);
            // The handler holds only a weak reference, so it does not prolong the life of alive_,
            // and it tests that before touching self.
            std::weak_ptr<int> alive = alive_;
            host::EventDispatcher::Subscribe<framework::PrivacyPersonalDataDeletingDetected>(
                [self, alive](const std::shared_ptr<framework::PrivacyPersonalDataDeletingDetected>&) {
                    if (!alive.expired()) self->onPersonalDataDeletingDetect_.Raise();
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
            // The subscription is kept in levelSubscription_, whereas the other two handlers rely
            // on the alive_ test. The level sent with the event is ignored and read again through
            // CurrentPlayerLevel, so listeners receive the same value that the getter returns.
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
            std::weak_ptr<int> alive = alive_;
            storeManager_->AddPurchaseComplete(
                [self, alive](std::shared_ptr<framework::IPurchaseItemResult>) {
                    // The purchase result is not examined or passed on; listeners learn only that
                    // something changed.
                    if (!alive.expired()) self->onPurchasesListUpdate_.Raise();
                    return false;  // never asks the store to complete a purchase at once
                });
        }
    }
    return storeManager_.get();
}

}  // namespace services
