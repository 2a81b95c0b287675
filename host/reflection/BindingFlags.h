#pragma once
// Which members a lookup by name takes (the values are the original runtime's).

#include <cstdint>

namespace host {

enum class BindingFlags : uint32_t {
    None = 0,
    Instance = 4,    ///< members of an object
    Static = 8,      ///< members of the type itself
    Public = 16,     ///< members declared public
    NonPublic = 32,  ///< members declared non-public
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(BindingFlags set, BindingFlags flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

}  // namespace host
