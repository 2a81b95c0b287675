/*
 * Passes the purchase interface's calls straight on to the static functions of the attribution
 * classes and describes both analytics classes to the type registry. The objects hold no state, so
 * each answer is fetched anew and nothing is remembered between calls.
 */
#include "services/store/PurchaseAnalyticsImplementor.h"

#include "framework/services/InitQueueServiceAttribute.h"
#include "services/attribution/QroAppsFlyerManager.h"
#include "services/attribution/QroAppsFlyerSettings.h"

namespace services {

std::string PurchaseAnalyticsImplementor::AnalyticsUserId() const {
    return QroAppsFlyerManager::GetAppsFlyerUID();
}

std::string PurchaseAnalyticsImplementor::AnalyticsAppId() const {
    return QroAppsFlyerSettings::AppID();
}

// All seven arguments are strings, so the compiler would not notice two of them swapped; keep the
// order the same here, in the interface and in the manager.
void PurchaseAnalyticsImplementor::LogPurchase(const std::string& productId, const std::string& currencyCode,
                                               const std::string& price, const std::string& transactionId,
                                               const std::string& androidPurchaseDataJson,
                                               const std::string& androidPurchaseSignature,
                                               const std::string& androidPublicKey) {
    QroAppsFlyerManager::LogPurchase(productId, currencyCode, price, transactionId, androidPurchaseDataJson,
                                     androidPurchaseSignature, androidPublicKey);
}

void DescribeType(lang::TypeBuilder<PurchaseAnalyticsImplementor>& t) {
    // The attribute carries the queue order and the interface to bind, so changing either is done
    // here.
    t.Named("Modules.AppsFlyer.PurchaseAnalyticsImplementor")
        .Interface<framework::IPurchaseAnalytics>()
        .Attribute(
            framework::InitQueueServiceAttribute::Key,
            framework::InitQueueServiceAttribute(-7500, lang::TypeOf<framework::IPurchaseAnalytics>()));
}

// Has the interface but no queue attribute, so this description gives the start-up queue no order
// or binding for the dummy.
void DescribeType(lang::TypeBuilder<PurchaseAnalyticsDummy>& t) {
    t.Named("Modules.Store.PurchaseAnalyticsDummy").Interface<framework::IPurchaseAnalytics>();
}

}  // namespace services
