/*
 * Collects the products to fetch and resolves the id each one has at the store in use. Both lists
 * here, a product's store ids and the builder's products, are searched linearly, and adding an
 * existing key overwrites that entry where it stands.
 */
#include "platform/sdk/store/ConfigurationBuilder.h"

#include "platform/lang/Exceptions.h"

namespace sdk::purchasing {

IDs::IDs(std::initializer_list<std::pair<std::string, std::string>> ids) {
    for (const auto& [id, storeName] : ids) Add(id, storeName);
}

// The arguments come as (id, store name), but entries are kept the other way round, with the store
// name first as the key.
void IDs::Add(std::string id, std::string storeName) {
    for (auto& entry : ids_)
        if (entry.first == storeName) {
            entry.second = std::move(id);
            return;
        }
    ids_.emplace_back(std::move(storeName), std::move(id));
}

// The pointer leads into the list itself, so a later Add may invalidate it.
const std::string* IDs::Find(std::string_view storeName) const {
    for (const auto& entry : ids_)
        if (entry.first == storeName) return &entry.second;
    return nullptr;
}

std::shared_ptr<StandardPurchasingModule> StandardPurchasingModule::Instance(AppStore store) {
    return std::make_shared<StandardPurchasingModule>(store);
}

std::shared_ptr<ConfigurationBuilder> ConfigurationBuilder::Instance(
    std::shared_ptr<IPurchasingModule> module) {
    return std::make_shared<ConfigurationBuilder>(std::move(module));
}

ConfigurationBuilder::ConfigurationBuilder(std::shared_ptr<IPurchasingModule> module)
    : module_(std::move(module)) {
    // Tests the member, because the parameter has already been moved from.
    if (!module_) throw lang::ArgumentNullException("module");
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type,
                                                       IDs storeIDs) {
    for (auto& product : products_)
        if (product.id == id) {
            // The whole record is replaced: store ids from the earlier call are dropped, not
            // merged.
            product = {id, type, std::move(storeIDs)};
            return *this;
        }
    products_.push_back({id, type, std::move(storeIDs)});
    return *this;
}

std::string ConfigurationBuilder::StoreSpecificIdOf(const ConfiguredProduct& product) const {
    // The module is asked on each call, so switching it to the fake store changes the ids returned
    // from then on.
    const std::string* id = product.storeIDs.Find(StoreNameOf(module_->Store()));
    return id ? *id : product.id;
}

}  // namespace sdk::purchasing
