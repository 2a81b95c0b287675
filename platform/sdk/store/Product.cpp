/*
 * Keeps a product's purchase data and looks products up by walking the collection in order, so
 * among duplicate ids the first configured one wins and an unknown id gives null.
 */
#include "platform/sdk/store/Product.h"

namespace sdk::purchasing {

Product::Product(ProductDefinition definition, ProductMetadata metadata, bool availableToPurchase)
    : definition_(std::move(definition)),
      metadata_(std::move(metadata)),
      availableToPurchase_(availableToPurchase) {}

// Replaces both values together, so receipt and transaction id describe the same purchase; an
// empty receipt makes HasReceipt false.
void Product::SetPurchase(std::string receipt, std::string transactionID) {
    receipt_ = std::move(receipt);
    transactionID_ = std::move(transactionID);
}

std::shared_ptr<Product> ProductCollection::WithID(const std::string& id) const {
    for (const auto& product : all_)
        if (product->Definition().id == id) return product;
    return nullptr;
}

std::shared_ptr<Product> ProductCollection::WithStoreSpecificID(const std::string& storeSpecificId) const {
    for (const auto& product : all_)
        if (product->Definition().storeSpecificId == storeSpecificId) return product;
    return nullptr;
}

}  // namespace sdk::purchasing
