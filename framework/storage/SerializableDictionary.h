#pragma once
// A dictionary a settings asset carries as two parallel lists: keysList[i] maps to valuesList[i]. The map
// used at run time is rebuilt from the lists by every reader of registered fields once it has read them (the
// type's after-read hook: settings assets, templates, JSON, copies); nothing is written back before it is
// stored, so changes made at run time are never stored. Enumeration follows the order keys were added.

#include <string_view>
#include <utility>
#include <vector>

#include "framework/json/OrderedMap.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace framework {

/// The field mark (TypeBuilder::FieldAttribute) that makes the designers' editor draw a field as a
/// dictionary; nothing at run time reads it.
struct SerializableDictionaryAttribute {
    static constexpr std::string_view Key = "SerializableDictionary";
};

template <class TKey, class TValue>
class SerializableDictionary {
  public:
    std::vector<TKey> keysList;      ///< stored with the asset
    std::vector<TValue> valuesList;  ///< stored with the asset

    std::vector<TKey> Keys() const;
    std::vector<TValue> Values() const;
    size_t Count() const { return dictionary_.size(); }
    /// lang::KeyNotFoundException for a missing key.
    const TValue& operator[](const TKey& key) const { return dictionary_.at(key); }
    /// The value, or `defaultValue` for a missing key.
    TValue Get(const TKey& key, TValue defaultValue) const {
        const TValue* v = dictionary_.find(key);
        return v ? *v : defaultValue;
    }
    /// Adds or replaces.
    void Set(const TKey& key, TValue value) { dictionary_[key] = std::move(value); }
    bool TryGetValue(const TKey& key, TValue& value) const;
    /// lang::ArgumentException when the key is present.
    void Add(const TKey& key, TValue value);
    void Clear() { dictionary_.clear(); }
    /// True when a key was removed.
    bool Remove(const TKey& key) { return dictionary_.erase(key); }
    bool ContainsKey(const TKey& key) const { return dictionary_.contains(key); }
    bool ContainsValue(const TValue& value) const;
    auto begin() const { return dictionary_.begin(); }
    auto end() const { return dictionary_.end(); }

    /// Before the asset is stored: nothing.
    void OnBeforeSerialize() {}
    /// After the asset is loaded (the readers call it): the map from the lists; a repeated key takes the
    /// later value, a key without a value is skipped.
    void OnAfterDeserialize();

  private:
    OrderedMap<TKey, TValue> dictionary_;
};

template <class TKey, class TValue>
void DescribeType(lang::TypeBuilder<SerializableDictionary<TKey, TValue>>& t) {
    using D = SerializableDictionary<TKey, TValue>;
    t.template Generic<TKey, TValue>("Modules.General.SerializableDictionary`2")
        .Field("keysList", &D::keysList)
        .Field("valuesList", &D::valuesList)
        .AfterRead([](D& dictionary) { dictionary.OnAfterDeserialize(); });
}

template <class TKey, class TValue>
std::vector<TKey> SerializableDictionary<TKey, TValue>::Keys() const {
    std::vector<TKey> keys;
    for (const auto& [k, v] : dictionary_) keys.push_back(k);
    return keys;
}

template <class TKey, class TValue>
std::vector<TValue> SerializableDictionary<TKey, TValue>::Values() const {
    std::vector<TValue> values;
    for (const auto& [k, v] : dictionary_) values.push_back(v);
    return values;
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::TryGetValue(const TKey& key, TValue& value) const {
    const TValue* v = dictionary_.find(key);
    if (!v) return false;
    value = *v;
    return true;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Add(const TKey& key, TValue value) {
    if (dictionary_.contains(key))
        throw lang::ArgumentException("An item with the same key has already been added.");
    dictionary_[key] = std::move(value);
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::ContainsValue(const TValue& value) const {
    for (const auto& [k, v] : dictionary_)
        if (v == value) return true;
    return false;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::OnAfterDeserialize() {
    dictionary_ = OrderedMap<TKey, TValue>();
    for (size_t i = 0; i < keysList.size(); ++i)
        if (i < valuesList.size()) dictionary_[keysList[i]] = valuesList[i];
}

}  // namespace framework
