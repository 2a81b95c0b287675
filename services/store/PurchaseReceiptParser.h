#pragma once
// The parts of a store receipt the store's analytics read. A receipt is the package's JSON object {"Store",
// "TransactionID", "Payload"}; on Google Play the payload is an object {"json", "signature"} whose "json"
// holds the purchase data (with its "purchaseToken"), on Amazon an object {"userId", "receiptId"}. Which of
// those are read follows the store in use (StoreUtilities::StoreType). Every field is the empty text when the
// receipt lacks it. The receipt itself never goes to a log. Main thread.

#include <optional>
#include <string>

namespace services {

class PurchaseReceiptParser {
  public:
    /// An empty receipt leaves every field empty; one that is not a JSON object logs "Can't parse receipt "
    /// with its length (platform log, every build) and leaves every field empty.
    explicit PurchaseReceiptParser(const std::string& receipt = {});

    const std::string& Store() const { return store_; }
    const std::string& TransactionId() const { return transactionId_; }
    const std::string& Payload() const { return payload_; }
    const std::string& GooglePlayJson() const { return googlePlayJson_; }
    const std::string& GooglePlaySignature() const { return googlePlaySignature_; }
    const std::string& AmazonUserId() const { return amazonUserId_; }
    const std::string& AmazonReceiptId() const { return amazonReceiptId_; }
    /// Google Play's purchase token, parsed from GooglePlayJson on the first read and kept; empty elsewhere.
    const std::string& GooglePlayPurchaseToken() const;
    // No store kind fills the Huawei fields.
    const std::string& HuaweiSubscriptionId() const { return empty_; }
    const std::string& HuaweiPurchaseToken() const { return empty_; }
    const std::string& HuaweiPurchaseType() const { return empty_; }

    /// How many times the purchase data was parsed for its token (0 or 1).
    int PurchaseTokenParses() const { return tokenParses_; }

  private:
    std::string store_;
    std::string transactionId_;
    std::string payload_;
    std::string googlePlayJson_;
    std::string googlePlaySignature_;
    std::string amazonUserId_;
    std::string amazonReceiptId_;
    mutable std::optional<std::string> googlePlayPurchaseToken_;
    mutable int tokenParses_ = 0;
    static inline const std::string empty_;
};

}  // namespace services
