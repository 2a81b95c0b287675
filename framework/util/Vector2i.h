#pragma once
// A 2D vector of 32-bit integers (grid cells, counts). Value type; its text form "x  y" (two blanks)
// converts back through the text constructor.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/math/Vector3.h"

namespace framework {

struct Vector2i {
    int32_t x = 0;
    int32_t y = 0;

    static const Vector2i zero;
    static const Vector2i one;
    static const Vector2i left;
    static const Vector2i right;
    static const Vector2i up;
    static const Vector2i down;

    constexpr Vector2i() = default;
    constexpr Vector2i(int32_t x, int32_t y) : x(x), y(y) {}
    /// From text: two decimal integers separated by blanks (any number, before, between and after).
    /// Empty text or any other number of pieces gives (0, 0); a piece that is not a 32-bit integer gives 0
    /// for its component only ("5 x" is (5, 0)). Invariant parsing.
    explicit Vector2i(std::string_view text);

    /// (x, y, 0) as floats.
    engine::Vector3 ConvertToV3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
    /// Manhattan distance |x1 - x2| + |y1 - y2|. Throws lang::OverflowException when it exceeds 32 bits.
    static int32_t Distance(const Vector2i& v1, const Vector2i& v2);

    bool Equals(const Vector2i& other) const { return x == other.x && y == other.y; }
    /// x XOR y.
    int32_t GetHashCode() const { return x ^ y; }
    /// x, two blanks, y: (3, -4) gives "3  -4".
    std::string ToString() const;

    friend constexpr bool operator==(const Vector2i&, const Vector2i&) = default;
    /// Component sums, wrapping at 32 bits.
    friend constexpr Vector2i operator+(const Vector2i& a, const Vector2i& b) {
        return {static_cast<int32_t>(static_cast<uint32_t>(a.x) + static_cast<uint32_t>(b.x)),
                static_cast<int32_t>(static_cast<uint32_t>(a.y) + static_cast<uint32_t>(b.y))};
    }
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

}  // namespace framework
