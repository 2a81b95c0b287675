#pragma once
// An exact decimal number, as stores quote prices: a whole mantissa and a count of decimal places
// (4.995 is 4995 with 3 places), so 4.995 stays 4.995 and rounds to 5.00, where a binary float would hold
// 4.99499... and round down. At most 18 significant digits. Text is invariant ("1.99", "-0.5").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk::purchasing {

class Decimal {
  public:
    static constexpr int MaxScale = 18;

    Decimal() = default;
    Decimal(int64_t mantissa, int scale);

    /// "12", "4.995", "-0.25", "+3.", ".5"; none for anything else (exponents, grouping, spaces, more than
    /// 18 significant digits or 18 places).
    static std::optional<Decimal> Parse(std::string_view text);

    int64_t Mantissa() const { return mantissa_; }
    int Scale() const { return scale_; }

    /// Rounded to `places` decimal places, halves to the even neighbour (4.995 -> 5.00, 4.985 -> 4.98); the
    /// result has exactly `places` places (1.5 -> 1.50). Throws lang::OverflowException when it does not fit.
    Decimal RoundHalfToEven(int places) const;
    /// The text with every place it holds ("5.00", "1.5", "12").
    std::string ToString() const;
    /// The nearest double.
    double ToDouble() const;

    /// Equal in value (1.5 equals 1.50).
    friend bool operator==(const Decimal& a, const Decimal& b);

  private:
    int64_t mantissa_ = 0;
    int scale_ = 0;
};

}  // namespace sdk::purchasing
