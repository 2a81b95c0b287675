#pragma once
// Helpers on linked lists (std::list). Stateless.

#include <list>
#include <ranges>

namespace framework {

class LinkedListExtensions {
  public:
    /// True for a null list or one without elements.
    template <class T>
    static bool IsNullOrEmpty(const std::list<T>* list) {
        return list == nullptr || list->empty();
    }
    /// Appends every element of `range` at the end, in order.
    template <class T, std::ranges::input_range R>
    static void AddRangeAsLast(std::list<T>& list, const R& range) {
        for (const auto& element : range) list.push_back(element);
    }
};

}  // namespace framework
