#pragma once
// A 128-bit identifier as the original runtime had it: random version-4 values and the
// 8-4-4-4-12 hexadecimal text.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lang {

template <class T>
class TypeBuilder;

class Guid {
  public:
    /// The empty Guid (all zero).
    constexpr Guid() = default;
    /// From the 16 bytes in the order the text shows them.
    explicit constexpr Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    static constexpr Guid Empty() { return Guid(); }
    /// A random version-4 Guid from the operating system's random source, or from the seeded sequence once
    /// SetSeed was called. Safe from any thread.
    static Guid NewGuid();
    /// Makes every later NewGuid the next one of a sequence fixed by `seed` (repeatable runs); nullopt goes
    /// back to the operating system's source.
    static void SetSeed(std::optional<uint64_t> seed);

    /// Accepts, with white space around, "D" (8-4-4-4-12), "N" (32 digits), "B" ({D}) and "P" ((D))
    /// forms in either letter case. Throws FormatException with the reason.
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);

    /// "D": 32 lower-case hexadecimal digits in groups 8-4-4-4-12 separated by '-'.
    std::string ToString() const { return ToString("D"); }
    /// "D" (also ""), "N" (no hyphens), "B" ({D}) or "P" ((D)); either letter case. Throws
    /// FormatException for any other format.
    std::string ToString(std::string_view format) const;

    /// The bytes in text order.
    constexpr const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
    std::size_t Hash() const;

    friend constexpr bool operator==(const Guid& a, const Guid& b) = default;
    /// Orders as the text does.
    friend constexpr auto operator<=>(const Guid& a, const Guid& b) = default;

  private:
    std::array<uint8_t, 16> bytes_{};
};

/// "System.Guid" in the type registry; it has no fields (JSON readers and writers know it by type).
void DescribeType(TypeBuilder<Guid>& t);

}  // namespace lang

template <>
struct std::hash<lang::Guid> {
    std::size_t operator()(const lang::Guid& guid) const noexcept { return guid.Hash(); }
};
