#pragma once
// A dictionary stored in settings assets as one array of pair records (pairData) and turned into a lookup
// table on first use. The table is built once: later changes to pairData do not reach it. Several pairs
// with one key are allowed in the data; the last one wins in the table, and the duplicate is logged.
// Keys need operator<. Main thread only.

#include <concepts>
#include <map>
#include <optional>
#include <vector>

#include "framework/util/CustomDebug.h"
#include "legacy_ui/util/SerializablePair.h"

namespace legacy_ui {

template <class TKey, class TValue, class TPair>
requires std::derived_from<TPair, SerializablePairBase<TKey, TValue>>
class SerializableDictionary {
  public:
    static constexpr const char* kDuplicateKeysMessage = "Duplicate keys in serializable dicitonary";

    /// The stored pairs, in order.
    std::vector<TPair> pairData;

    /// The lookup table, built on the first call and kept.
    const std::map<TKey, TValue>& CachedDictionary();
    /// The number of stored pairs, duplicates counted.
    int Count() const { return static_cast<int>(pairData.size()); }
    /// The table's keys, in key order.
    std::vector<TKey> Keys();
    bool TryGetValue(const TKey& key, TValue& value);
    /// The index of the last stored pair with this key; -1 and false when there is none.
    bool TryGetIndexOfKey(const TKey& key, int& index) const;

  private:
    std::optional<std::map<TKey, TValue>> cachedDictionary_;
};

/// "LegacyUI.SerializableDictionary`3": pairData.
template <class TKey, class TValue, class TPair>
void DescribeType(lang::TypeBuilder<SerializableDictionary<TKey, TValue, TPair>>& t) {
    t.template Generic<TKey, TValue, TPair>("LegacyUI.SerializableDictionary`3")
        .Field("pairData", &SerializableDictionary<TKey, TValue, TPair>::pairData);
}

// ---- Inline bodies ---------------------------------------------------------------------------------------

template <class TKey, class TValue, class TPair>
requires std::derived_from<TPair, SerializablePairBase<TKey, TValue>>
const std::map<TKey, TValue>& SerializableDictionary<TKey, TValue, TPair>::CachedDictionary() {
    if (!cachedDictionary_) {
        auto& table = cachedDictionary_.emplace();
        for (const TPair& pair : pairData) {
            if (table.contains(pair.PairKey())) framework::CustomDebug::LogError(kDuplicateKeysMessage);
            table.insert_or_assign(pair.PairKey(), pair.PairValue());
        }
    }
    return *cachedDictionary_;
}

template <class TKey, class TValue, class TPair>
requires std::derived_from<TPair, SerializablePairBase<TKey, TValue>> std::vector<TKey>
SerializableDictionary<TKey, TValue, TPair>::Keys() {
    std::vector<TKey> keys;
    for (const auto& entry : CachedDictionary()) keys.push_back(entry.first);
    return keys;
}

template <class TKey, class TValue, class TPair>
requires std::derived_from<TPair, SerializablePairBase<TKey, TValue>>
bool SerializableDictionary<TKey, TValue, TPair>::TryGetValue(const TKey& key, TValue& value) {
    const auto& table = CachedDictionary();
    auto it = table.find(key);
    if (it == table.end()) return false;
    value = it->second;
    return true;
}

template <class TKey, class TValue, class TPair>
requires std::derived_from<TPair, SerializablePairBase<TKey, TValue>>
bool SerializableDictionary<TKey, TValue, TPair>::TryGetIndexOfKey(const TKey& key, int& index) const {
    index = -1;
    for (size_t i = 0; i < pairData.size(); ++i)
        if (pairData[i].PairKey() == key) index = static_cast<int>(i);
    return index >= 0;
}

}  // namespace legacy_ui
