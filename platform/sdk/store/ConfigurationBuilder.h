#pragma once
// The configuration the store purchasing package starts with: a purchasing module (which store it talks to)
// and the products to fetch, each with its catalogue id, its kind and its ids at the stores, keyed by the
// stores' names (StoreNameOf). A product without an id for the store in use is asked for by its catalogue id.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/store/PurchasingTypes.h"

namespace sdk::purchasing {

/// A product's ids at the stores, by store name, in the order added.
class IDs {
  public:
    IDs() = default;
    IDs(std::initializer_list<std::pair<std::string, std::string>> ids);
    /// Sets the id at the store of that name (replacing an earlier one).
    void Add(std::string id, std::string storeName);
    /// The id at that store, or null.
    const std::string* Find(std::string_view storeName) const;
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return ids_; }

  private:
    std::vector<std::pair<std::string, std::string>> ids_;  ///< (store name, id)
};

/// Which store the package talks to.
class IPurchasingModule {
  public:
    virtual ~IPurchasingModule() = default;
    virtual AppStore Store() const = 0;
};

/// The package's own module for a store kind. With UseFakeStoreAlways it runs against the development
/// store whatever kind it was made for.
class StandardPurchasingModule final : public IPurchasingModule {
  public:
    /// A new module for `store`.
    static std::shared_ptr<StandardPurchasingModule> Instance(AppStore store);

    explicit StandardPurchasingModule(AppStore store) : store_(store) {}
    /// The store it runs against: Fake when UseFakeStoreAlways, else the kind it was made for.
    AppStore Store() const override { return useFakeStoreAlways_ ? AppStore::Fake : store_; }
    /// The kind it was made for.
    AppStore TargetStore() const { return store_; }
    bool UseFakeStoreAlways() const { return useFakeStoreAlways_; }
    void SetUseFakeStoreAlways(bool value) { useFakeStoreAlways_ = value; }

  private:
    AppStore store_;
    bool useFakeStoreAlways_ = false;
};

struct ConfiguredProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    IDs storeIDs;
};

class ConfigurationBuilder {
  public:
    /// A configuration over `module`, which must not be null (lang::ArgumentNullException).
    static std::shared_ptr<ConfigurationBuilder> Instance(std::shared_ptr<IPurchasingModule> module);

    explicit ConfigurationBuilder(std::shared_ptr<IPurchasingModule> module);
    /// Adds a product; a second one with the same id replaces the first, in its place.
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type, IDs storeIDs = {});

    const std::shared_ptr<IPurchasingModule>& Module() const { return module_; }
    const std::vector<ConfiguredProduct>& Products() const { return products_; }
    /// The product's id at the store in use: its id under that store's name, else its catalogue id.
    std::string StoreSpecificIdOf(const ConfiguredProduct& product) const;

  private:
    std::shared_ptr<IPurchasingModule> module_;
    std::vector<ConfiguredProduct> products_;
};

}  // namespace sdk::purchasing
