#pragma once
// Growing and shrinking an array held by the caller (std::vector, replaced in place). Stateless.

#include <string>
#include <type_traits>
#include <vector>

#include "framework/util/CustomDebug.h"

namespace framework {

class ArrayHelper {
  public:
    /// Appends a default-constructed T and returns it.
    template <class T>
    requires std::is_default_constructible_v<T>
    static T& AddArrayElement(std::vector<T>& array) {
        array.emplace_back();
        return array.back();
    }
    /// Appends `elToAdd` and returns the appended element.
    template <class T>
    static T& AddArrayElement(std::vector<T>& array, const T& elToAdd) {
        array.push_back(elToAdd);
        return array.back();
    }
    /// Removes the element at `index`, keeping the others in order. Another index logs the warning
    /// "invalid index in DeleteArrayElement: " and the index, and leaves the array as it is.
    template <class T>
    static void DeleteArrayElement(std::vector<T>& array, int index) {
        if (index < 0 || static_cast<size_t>(index) >= array.size()) {
            CustomDebug::LogWarning("invalid index in DeleteArrayElement: " + std::to_string(index));
            return;
        }
        array.erase(array.begin() + index);
    }
};

}  // namespace framework
