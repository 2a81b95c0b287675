#pragma once
// The Apple stores' receipt as this desktop's package writes it: the bytes (base64 in a receipt's
// "Payload") are a JSON object {"bundleID", "inAppPurchaseReceipts": [{"productID", "transactionID",
// "originalTransactionIdentifier", "purchaseDate"}]}, standing in for the signed container a device keeps.
// The parser reads those bytes back. Only the Apple store kinds make and read them.

#include <cstdint>
#include <string>
#include <vector>

namespace sdk::purchasing {

struct AppleInAppPurchaseReceipt {
    std::string productID;
    std::string transactionID;
    std::string originalTransactionIdentifier;
    int64_t purchaseDate = 0;  ///< Unix milliseconds
};

struct AppleReceipt {
    std::string bundleID;
    std::vector<AppleInAppPurchaseReceipt> inAppPurchaseReceipts;

    std::vector<uint8_t> ToBytes() const;
};

class AppleReceiptParser {
  public:
    /// The receipt in `data`. Throws lang::FormatException when the bytes are not a receipt.
    AppleReceipt Parse(const std::vector<uint8_t>& data) const;
};

}  // namespace sdk::purchasing
