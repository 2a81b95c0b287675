/*
 * Writes a receipt as the bytes of a JSON text and reads such bytes back. Parse requires every
 * field except the purchase date and turns the JSON library's exceptions into one exception type.
 */
#include "platform/sdk/store/AppleReceipt.h"

#include <nlohmann/json.hpp>

#include "platform/lang/Exceptions.h"

namespace sdk::purchasing {

std::vector<uint8_t> AppleReceipt::ToBytes() const {
    // The ordered variant writes keys in the order given here instead of sorting them by name.
    // Starting from an explicit array makes a receipt without purchases write [] rather than null.
    nlohmann::ordered_json receipts = nlohmann::ordered_json::array();
    for (const AppleInAppPurchaseReceipt& r : inAppPurchaseReceipts)
        receipts.push_back({{"productID", r.productID},
                            {"transactionID", r.transactionID},
                            {"originalTransactionIdentifier", r.originalTransactionIdentifier},
                            {"purchaseDate", r.purchaseDate}});
    const std::string text =
        nlohmann::ordered_json{{"bundleID", bundleID}, {"inAppPurchaseReceipts", receipts}}.dump();
    return {text.begin(), text.end()};
}

AppleReceipt AppleReceiptParser::Parse(const std::vector<uint8_t>& data) const {
    try {
        const auto json = nlohmann::json::parse(data.begin(), data.end());
        AppleReceipt receipt;
        receipt.bundleID = json.at("bundleID").get<std::string>();
        // Keys that are not asked for are ignored. A missing purchaseDate reads as 0, but one of
        // the wrong type, such as a string, still throws.
        for (const auto& r : json.at("inAppPurchaseReceipts"))
            receipt.inAppPurchaseReceipts.push_back({r.at("productID").get<std::string>(),
                                                     r.at("transactionID").get<std::string>(),
                                                     r.at("originalTransactionIdentifier").get<std::string>(),
                                                     r.value("purchaseDate", int64_t{0})});
        return receipt;
    } catch (const nlohmann::json::exception& e) {
        // Broken syntax, a missing key and a wrong type all arrive here, since the library derives
        // them from one base.
        throw lang::FormatException(std::string("The data is not an Apple receipt: ") + e.what());
    }
}

}  // namespace sdk::purchasing
