#pragma once
// What the store purchasing package knows of one configured product: its definition (the catalogue id, the
// id at the store, the kind), the store's metadata (texts and price as the store quotes them), whether it can
// be bought, and the receipt and transaction of its latest purchase. Products are made by the package when
// the store has started; readers on the main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/store/Decimal.h"
#include "platform/sdk/store/PurchasingTypes.h"

namespace sdk::purchasing {

struct ProductDefinition {
    std::string id;               ///< the catalogue identifier
    std::string storeSpecificId;  ///< the product's id at the store in use
    ProductType type = ProductType::Consumable;
};

/// The store's texts for a product, in the player's language and currency; empty when the store sent none.
struct ProductMetadata {
    std::string localizedPriceString;       ///< "$1.99"
    std::optional<Decimal> localizedPrice;  ///< 1.99; none when the store quoted no price
    std::string isoCurrencyCode;            ///< "USD"
    std::string localizedTitle;
    std::string localizedDescription;
};

class Product {
  public:
    Product(ProductDefinition definition, ProductMetadata metadata, bool availableToPurchase);

    const ProductDefinition& Definition() const { return definition_; }
    const ProductMetadata& Metadata() const { return metadata_; }
    /// The store sells it to this player.
    bool AvailableToPurchase() const { return availableToPurchase_; }
    /// A purchase of it is known: one delivered in this run, pending at the store, or owned.
    bool HasReceipt() const { return !receipt_.empty(); }
    /// The receipt of the latest purchase, a JSON object {"Store", "TransactionID", "Payload"}; empty when
    /// none.
    const std::string& Receipt() const { return receipt_; }
    /// The store's identifier of that purchase; empty when none.
    const std::string& TransactionID() const { return transactionID_; }

    /// The package's own bookkeeping.
    void SetPurchase(std::string receipt, std::string transactionID);

  private:
    ProductDefinition definition_;
    ProductMetadata metadata_;
    bool availableToPurchase_ = false;
    std::string receipt_;
    std::string transactionID_;
};

/// The configured products, in configuration order.
class ProductCollection {
  public:
    ProductCollection() = default;
    explicit ProductCollection(std::vector<std::shared_ptr<Product>> products) : all_(std::move(products)) {}

    /// The product of that catalogue identifier, or null.
    std::shared_ptr<Product> WithID(const std::string& id) const;
    /// The product of that id at the store, or null.
    std::shared_ptr<Product> WithStoreSpecificID(const std::string& storeSpecificId) const;
    const std::vector<std::shared_ptr<Product>>& All() const { return all_; }

  private:
    std::vector<std::shared_ptr<Product>> all_;
};

/// What the package hands the listener with a delivered purchase.
struct PurchaseEventArgs {
    std::shared_ptr<Product> purchasedProduct;
};

}  // namespace sdk::purchasing
