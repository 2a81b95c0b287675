#pragma once
// The stand-ins' enums whose values run 0, 1, 2, ... in the order of a table of their names: one way to name
// a value and to declare the members to the type registry.

#include <cstddef>

#include "platform/lang/Type.h"

namespace sdk::detail {

/// The name of `value`, or "Unknown" outside the table.
template <class E, size_t N>
const char* NameIn(const char* const (&names)[N], E value) {
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : "Unknown";
}

/// Declares every member of the table, in order.
template <class E, size_t N>
void DescribeValues(lang::TypeBuilder<E>& t, const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i) t.Value(names[i], static_cast<E>(i));
}

}  // namespace sdk::detail
