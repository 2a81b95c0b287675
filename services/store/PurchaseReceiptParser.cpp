/*
 * Takes a receipt text apart in the constructor and keeps the parts as strings, so the getters
 * just hand out references to them. ParseObject turns broken JSON or a non-object into null, and
 * Member turns null, a missing name or a value that is not a string into the empty text, so no
 * failed step needs a check of its own. The purchase token alone is parsed later, on demand.
 */
#include "services/store/PurchaseReceiptParser.h"

#include "framework/json/PlatformJson.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "services/store/StoreUtilities.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

/// The object in `text`, or null when it is not a JSON object.
Json ParseObject(const std::string& text) {
    try {
        Json json = framework::PlatformJson::Parse(text);
        if (json.is_object()) return json;
    } catch (const lang::FormatException&) {
    }
    return nullptr;
}

std::string Member(const Json& object, const char* name) {
    if (!object.is_object()) return {};
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

PurchaseReceiptParser::PurchaseReceiptParser(const std::string& receipt) {
    if (receipt.empty()) return;
    const Json json = ParseObject(receipt);
    if (json.is_null()) {
        lang::Log::Error("Store", "Can't parse receipt (" + std::to_string(receipt.size()) + " characters)");
        return;
    }
    store_ = Member(json, "Store");
    transactionId_ = Member(json, "TransactionID");
    payload_ = Member(json, "Payload");
    // The payload is JSON text held inside a JSON string, so its members need a second parse; on a
    // store without a case here it stays available as raw text.
    switch (StoreUtilities::StoreType()) {
        case sdk::purchasing::AppStore::GooglePlay: {
            const Json payload = ParseObject(payload_);
            googlePlayJson_ = Member(payload, "json");
            googlePlaySignature_ = Member(payload, "signature");
            break;
        }
        case sdk::purchasing::AppStore::AmazonAppStore: {
            const Json payload = ParseObject(payload_);
            amazonUserId_ = Member(payload, "userId");
            amazonReceiptId_ = Member(payload, "receiptId");
            break;
        }
        default:
            break;
    }
}

const std::string& PurchaseReceiptParser::GooglePlayPurchaseToken() const {
    if (StoreUtilities::StoreType() != sdk::purchasing::AppStore::GooglePlay) return empty_;
    // The optional tells "not parsed yet" from "parsed without a token": an absent token is stored
    // as the empty text, so later reads skip the parse and the count stops at 1.
    if (!googlePlayPurchaseToken_) {
        ++tokenParses_;
        googlePlayPurchaseToken_ = Member(ParseObject(googlePlayJson_), "purchaseToken");
    }
    return *googlePlayPurchaseToken_;
}

}  // namespace services
