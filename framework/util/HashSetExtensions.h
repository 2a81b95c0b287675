#pragma once
// Helpers on hash sets (std::unordered_set). Stateless.

#include <optional>
#include <ranges>
#include <unordered_set>

#include "framework/util/ArrayExtension.h"

namespace framework {

class HashSetExtensions {
  public:
    /// True for a null set or one without elements.
    template <class T, class... Rest>
    static bool IsNullOrEmpty(const std::unordered_set<T, Rest...>* set) {
        return set == nullptr || set->empty();
    }
    /// Adds `item` when the set does not hold it yet.
    template <class T, class... Rest>
    static void AddIfNotContains(std::unordered_set<T, Rest...>& set, const T& item) {
        if (!set.contains(item)) set.insert(item);
    }
    /// Adds every element of `range`, in order; each ends up once in the set either way.
    template <class T, class... Rest, std::ranges::input_range R>
    static void AddRange(std::unordered_set<T, Rest...>& set, const R& range) {
        for (const auto& element : range) set.insert(element);
    }
    template <class T, class... Rest, std::ranges::input_range R>
    static void AddRangeIfNotContains(std::unordered_set<T, Rest...>& set, const R& range) {
        for (const auto& element : range) AddIfNotContains(set, static_cast<const T&>(element));
    }
    /// The element at position `index` of the set's iteration order, found by walking it; T{} for an empty
    /// set or an index outside 0 .. count-1.
    template <class T, class... Rest>
    static T ItemAtIndexLinear(const std::unordered_set<T, Rest...>& set, int index);
};

template <class T, class... Rest>
T HashSetExtensions::ItemAtIndexLinear(const std::unordered_set<T, Rest...>& set, int index) {
    if (index < 0 || static_cast<size_t>(index) >= set.size()) return T{};
    int position = 0;
    std::optional<T> found;
    ArrayExtension::ForEach(set, [&](const T& element) {
        if (position++ != index) return false;
        found = element;
        return true;
    });
    return found ? *found : T{};
}

}  // namespace framework
