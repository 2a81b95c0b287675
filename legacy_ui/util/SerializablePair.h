#pragma once
// One key-value pair of a SerializableDictionary, as settings assets store it. Users derive a concrete pair
// type per key and value type from SerializablePair (or implement SerializablePairBase over fields of their
// own).

#include <utility>

#include "platform/lang/Type.h"

namespace legacy_ui {

template <class TKey, class TValue>
class SerializablePairBase {
  public:
    virtual ~SerializablePairBase() = default;
    virtual const TKey& PairKey() const = 0;
    virtual void SetPairKey(TKey key) = 0;
    virtual const TValue& PairValue() const = 0;
    virtual void SetPairValue(TValue value) = 0;
};

template <class TKey, class TValue>
class SerializablePair : public SerializablePairBase<TKey, TValue> {
  public:
    TKey pairKey{};
    TValue pairValue{};

    SerializablePair() = default;
    SerializablePair(TKey key, TValue value) : pairKey(std::move(key)), pairValue(std::move(value)) {}

    const TKey& PairKey() const override { return pairKey; }
    void SetPairKey(TKey key) override { pairKey = std::move(key); }
    const TValue& PairValue() const override { return pairValue; }
    void SetPairValue(TValue value) override { pairValue = std::move(value); }
};

/// "LegacyUI.SerializablePair`2": pairKey, pairValue.
template <class TKey, class TValue>
void DescribeType(lang::TypeBuilder<SerializablePair<TKey, TValue>>& t) {
    t.template Generic<TKey, TValue>("LegacyUI.SerializablePair`2")
        .Field("pairKey", &SerializablePair<TKey, TValue>::pairKey)
        .Field("pairValue", &SerializablePair<TKey, TValue>::pairValue);
}

}  // namespace legacy_ui
