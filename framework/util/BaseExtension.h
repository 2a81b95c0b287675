#pragma once
// Version numbers from text and the values of a registered enumeration. Stateless.

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/ExtendedVersion.h"
#include "platform/lang/Type.h"

namespace framework {

class BaseExtension {
  public:
    /// Parses "major.minor[.build[.revision]]", each part a non-negative decimal integer (digits only).
    /// Any other text throws lang::FormatException; a part beyond the 32-bit range throws
    /// lang::OverflowException.
    static host::ExtendedVersion ToVersion(std::string_view text);

    /// Every declared value of the enumeration T (declared to the type registry), ordered by the value's
    /// bits read as an unsigned number.
    template <class T>
    requires std::is_enum_v<T>
    static std::vector<T> GetEnumValues();
};

template <class T>
requires std::is_enum_v<T> std::vector<T> BaseExtension::GetEnumValues() {
    using Bits = std::make_unsigned_t<std::underlying_type_t<T>>;
    std::vector<T> values;
    for (const auto& member : lang::TypeOf<T>().Enum()->Members())
        values.push_back(static_cast<T>(member.value));
    std::stable_sort(values.begin(), values.end(),
                     [](T a, T b) { return static_cast<Bits>(a) < static_cast<Bits>(b); });
    return values;
}

}  // namespace framework
