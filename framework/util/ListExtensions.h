#pragma once
// Queue-like access to a list (std::vector) and first/last elements. Stateless.

#include <utility>
#include <vector>

#include "framework/util/ArrayExtension.h"
#include "platform/lang/Exceptions.h"

namespace framework {

class ListExtensions {
  public:
    /// Appends.
    template <class T>
    static void Enqueue(std::vector<T>& list, T obj) {
        list.push_back(std::move(obj));
    }
    /// Removes and returns the first element. An empty list throws lang::ArgumentOutOfRangeException.
    template <class T>
    static T Dequeue(std::vector<T>& list) {
        T first = std::move(Front(list));
        list.erase(list.begin());
        return first;
    }
    /// The first element. An empty list throws lang::ArgumentOutOfRangeException.
    template <class T>
    static const T& Peek(const std::vector<T>& list) {
        return Front(list);
    }
    /// The first (last) element; T{} for an empty list.
    template <class T>
    static T First(const std::vector<T>& list) {
        return ArrayExtension::FirstObject(list);
    }
    template <class T>
    static T Last(const std::vector<T>& list) {
        return ArrayExtension::LastObject(list);
    }
    /// True for a null list or one without elements.
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }

    static constexpr const char* IndexOutOfRangeMessage =
        "Index was out of range. Must be non-negative and less than the size of the collection.";

  private:
    template <class L>
    static auto& Front(L& list) {
        if (list.empty()) throw lang::ArgumentOutOfRangeException("index", IndexOutOfRangeMessage);
        return list.front();
    }
};

}  // namespace framework
