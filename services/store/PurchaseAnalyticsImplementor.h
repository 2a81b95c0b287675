#pragma once
// Purchase reporting to the attribution service: the installation's attribution id and application id, and a
// completed purchase handed to the attribution bridge (QroAppsFlyerManager::LogPurchase). The dummy stands in
// when no purchase analytics is registered: a placeholder id and nothing reported.
//
// Start-up queue: order -7500, bound under IPurchaseAnalytics; it completes at once.

#include <string>
#include <string_view>

#include "framework/abstractions/IPurchaseAnalytics.h"

namespace services {

class PurchaseAnalyticsImplementor : public framework::IPurchaseAnalytics {
  public:
    /// Any thread (a Java call).
    std::string AnalyticsUserId() const override;
    /// The attribution settings' appID. Main thread.
    std::string AnalyticsAppId() const override;
    void LogPurchase(const std::string& productId, const std::string& currencyCode, const std::string& price,
                     const std::string& transactionId, const std::string& androidPurchaseDataJson,
                     const std::string& androidPurchaseSignature,
                     const std::string& androidPublicKey) override;
};

class PurchaseAnalyticsDummy : public framework::IPurchaseAnalytics {
  public:
    /// The attribution service's id form: 13 digits, a hyphen, 7 digits.
    static constexpr std::string_view PlaceholderUserId = "0000000000000-0000000";

    std::string AnalyticsUserId() const override { return std::string(PlaceholderUserId); }
    std::string AnalyticsAppId() const override { return {}; }
    void LogPurchase(const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&, const std::string&, const std::string&) override {}
};

void DescribeType(lang::TypeBuilder<PurchaseAnalyticsImplementor>& t);
void DescribeType(lang::TypeBuilder<PurchaseAnalyticsDummy>& t);

}  // namespace services
