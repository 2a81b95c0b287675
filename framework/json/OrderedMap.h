#pragma once
// A map that keeps its keys in the order they were first added, as the JSON layer's maps do: a parsed object
// keeps the member order of its text, and a map written keeps the order it was built in. Its names follow
// the standard containers, since the type registry's map adapter calls them. Keys need operator<.

#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <utility>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace framework {

template <class K, class V>
class OrderedMap {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> entries) {
        for (auto& [key, value] : entries) (*this)[key] = value;
    }
    OrderedMap(const OrderedMap& other) { *this = other; }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this == &other) return *this;
        clear();
        for (const auto& [key, value] : other) (*this)[key] = value;
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    /// The value under `key`; a new key is added at the end with a default value.
    V& operator[](const K& key) {
        if (auto it = index_.find(key); it != index_.end()) return it->second->second;
        entries_.emplace_back(key, V{});
        auto last = std::prev(entries_.end());
        index_.emplace(key, last);
        return last->second;
    }
    /// KeyNotFoundException for a missing key.
    const V& at(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw lang::KeyNotFoundException();
        return it->second->second;
    }
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    /// The value under `key`, or nullptr.
    template <class Key>
    const V* find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    template <class Key>
    bool contains(const Key& key) const {
        return index_.find(key) != index_.end();
    }
    /// Removes the key; false when it was not there.
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(it->second);
        index_.erase(it);
        return true;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        index_.clear();
        entries_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    /// Same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

  private:
    std::list<value_type> entries_;
    std::map<K, iterator, std::less<>> index_;
};

/// "Modules.General.OrderedMap`2" in the type registry, a map like std::map and std::unordered_map.
template <class K, class V>
void DescribeType(lang::TypeBuilder<OrderedMap<K, V>>& t) {
    t.template Generic<K, V>("Modules.General.OrderedMap`2");
    // The registry's own map adapter; it offers no other way to describe a map type.
    lang::detail::TypeAccess::MakeMap<OrderedMap<K, V>, K, V>(lang::detail::TypeAccess::Target(t));
}

}  // namespace framework
