/*
 * Reports a purchase in one call and exposes the user and application identifiers used for
 * analytics.
 */
#pragma once
// Purchase reporting to the attribution service.

#include <string>

#include "platform/lang/Type.h"

namespace framework {

class IPurchaseAnalytics {
  public:
    virtual ~IPurchaseAnalytics() = default;
    virtual std::string AnalyticsUserId() const = 0;
    virtual std::string AnalyticsAppId() const = 0;
    // All seven arguments are strings, price included, so the compiler cannot notice two that are
    // swapped; keep to the declared order.
    virtual void LogPurchase(const std::string& productId, const std::string& currencyCode,
                             const std::string& price, const std::string& transactionId,
                             const std::string& androidPurchaseDataJson,
                             const std::string& androidPurchaseSignature,
                             const std::string& androidPublicKey) = 0;
};

void DescribeType(lang::TypeBuilder<IPurchaseAnalytics>& t);

}  // namespace framework
