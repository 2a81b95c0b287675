/*
 * Does exact decimal arithmetic on a 64-bit whole mantissa and a count of places. Parse builds the
 * pair from text, while rounding and comparison shift mantissas by powers of ten, checking for
 * overflow before they multiply. Conversion to double goes through the text form.
 */
#include "platform/sdk/store/Decimal.h"

#include <cstdlib>
#include <limits>

#include "platform/lang/Exceptions.h"
#include "platform/lang/OverflowException.h"

namespace sdk::purchasing {
namespace {

// The index is the exponent. Scales run from 0 to 18, so every difference between two of them has
// an entry; 10^19 would no longer fit the type.
constexpr int64_t kPowersOfTen[] = {1,
                                    10,
                                    100,
                                    1000,
                                    10000,
                                    100000,
                                    1000000,
                                    10000000,
                                    100000000,
                                    1000000000,
                                    10000000000,
                                    100000000000,
                                    1000000000000,
                                    10000000000000,
                                    100000000000000,
                                    1000000000000000,
                                    10000000000000000,
                                    100000000000000000,
                                    1000000000000000000};

// Tests by division, since signed overflow is undefined and can't be checked afterwards. The
// factor must be positive. With factor 10 the largest value that fits is 922337203685477580.
bool MultiplyFits(int64_t value, int64_t factor) {
    return value == 0 || (value > 0 ? value <= std::numeric_limits<int64_t>::max() / factor
                                    : value >= std::numeric_limits<int64_t>::min() / factor);
}

}  // namespace

Decimal::Decimal(int64_t mantissa, int scale) : mantissa_(mantissa), scale_(scale) {
    if (scale < 0 || scale > MaxScale)
        throw lang::ArgumentOutOfRangeException("scale", "A decimal has 0 to 18 decimal places.");
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t mantissa = 0;
    int scale = 0;
    int digits = 0;
    int significant = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        ++digits;
        // Leading zeros are not significant, so "0.005" counts one digit. The limit of 18 keeps
        // the mantissa below 10^18, so neither the next step nor the final negation can overflow.
        if (mantissa != 0 || c != '0') ++significant;
        if (significant > 18) return std::nullopt;
        mantissa = mantissa * 10 + (c - '0');
        // Only digits after the point add to the scale, trailing zeros included: "4.995" gives
        // 4995 with 3 places, "1.50" gives 150 with 2.
        if (point && ++scale > MaxScale) return std::nullopt;
    }
    // Rejects "", "-" and ".", which pass the loop without a digit.
    if (digits == 0) return std::nullopt;
    return Decimal(negative ? -mantissa : mantissa, scale);
}

Decimal Decimal::RoundHalfToEven(int places) const {
    if (places < 0 || places > MaxScale)
        throw lang::ArgumentOutOfRangeException("places", "A decimal has 0 to 18 decimal places.");
    // Nothing is lost when places are added: 1.5 to two places is 15 * 10 = 150.
    if (places >= scale_) {
        const int64_t factor = kPowersOfTen[places - scale_];
        if (!MultiplyFits(mantissa_, factor))
            throw lang::OverflowException("Value was too large for a Decimal.");
        return Decimal(mantissa_ * factor, places);
    }
    const int64_t divisor = kPowersOfTen[scale_ - places];
    int64_t quotient = mantissa_ / divisor;
    // Division truncates toward zero and the remainder takes the mantissa's sign, so its magnitude
    // is what gets compared with half the divisor.
    const int64_t remainder = std::llabs(mantissa_ % divisor);
    const int64_t twice = remainder * 2;  // below 2 * 10^18, inside the range
    // 4.995 to two places: quotient 499, remainder 5, an exact half, and 499 is odd, so it becomes
    // 500; 4.985 stays at the even 498. The direction comes from the mantissa because the quotient
    // may be 0, as when -0.7 rounds to -1.
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += mantissa_ < 0 ? -1 : 1;
    return Decimal(quotient, places);
}

std::string Decimal::ToString() const {
    const bool negative = mantissa_ < 0;
    // The magnitude as text, unsigned so the smallest value has one too.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(mantissa_) : static_cast<uint64_t>(mantissa_);
    std::string digits = std::to_string(magnitude);
    // Pads so that a digit stands before the point: 5 with 3 places becomes "0005", then "0.005".
    if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
    if (scale_ > 0) digits.insert(digits.size() - scale_, ".");
    return negative ? "-" + digits : digits;
}

double Decimal::ToDouble() const {
    return std::strtod(ToString().c_str(), nullptr);
}

bool operator==(const Decimal& a, const Decimal& b) {
    if (a.scale_ == b.scale_) return a.mantissa_ == b.mantissa_;
    const Decimal& fine = a.scale_ > b.scale_ ? a : b;
    const Decimal& coarse = a.scale_ > b.scale_ ? b : a;
    const int64_t factor = kPowersOfTen[fine.scale_ - coarse.scale_];
    // A product outside the 64-bit range can't equal the other mantissa, so false is the exact
    // answer. Otherwise 1.5 against 1.50 compares 15 * 10 with 150.
    if (!MultiplyFits(coarse.mantissa_, factor)) return false;
    return coarse.mantissa_ * factor == fine.mantissa_;
}

}  // namespace sdk::purchasing
