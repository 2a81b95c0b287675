#pragma once
// Invariant number text: what the original runtime's ToString and Parse gave under the invariant
// culture, whatever the process locale is ('.' decimal point, ',' group separator, no locale calls).
//
// Formats taken:
//   ""            floats: the shortest text that reads back to the same value ("0.1", "1E+20", "-0");
//                 integers: plain decimal
//   "R", "G"      floats: the shortest round-trip text; "Gn" n significant digits ("G17")
//   "Fn", "Nn"    n decimals (2 when n is left out); "N" groups the integer digits with ','
//   "Dn"          integers: at least n digits, '-' before the zeros ("-05")
//   "Xn", "xn"    integers: hexadecimal of the two's complement at the type's width, at least n digits
//   custom        "0.##", "#,0", "0.0%", "0.00E+00", "'literal'", "\\x", up to three ';' sections
// NaN and infinities give "NaN", "Infinity" and "-Infinity" whatever the format.
//
// Rounding: "F" and "N" round the exact binary value half away from zero at the last shown digit
// (2.5 -> "3", 0.125 "F2" -> "0.13", 1.005 "F2" -> "1.00" since 1.005 is stored below the half);
// "Gn" rounds the exact value half to even; custom formats first take 15 significant digits of a
// double (7 of a float) and then round half away from zero, as the original runtime did.
// Left out: "C", "E", "P" and "B" standard formats (they throw FormatException).

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/lang/Exceptions.h"
#include "platform/lang/OverflowException.h"

namespace lang {

/// Integer types with number text: every integral type but bool and the character types.
template <class T>
concept NumberTextInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

class NumberText {
  public:
    /// The shortest round-trip text ("0.1", "1E+20", "1E-05", "-0", "NaN", "Infinity").
    static std::string ToString(double value) { return ToString(value, {}); }
    static std::string ToString(float value) { return ToString(value, {}); }
    /// Text in a standard or custom format (see the top of this file).
    /// Throws FormatException "Format specifier was invalid." for a standard format not taken.
    static std::string ToString(double value, std::string_view format);
    static std::string ToString(float value, std::string_view format);
    template <NumberTextInteger T>
    static std::string ToString(T value, std::string_view format = {});

    /// Invariant parsing. Floats allow surrounding white space, a leading sign, ',' group
    /// separators after the first digit, one '.', an exponent, and "NaN" / "Infinity" /
    /// "-Infinity" in any letter case; a value beyond the type's range reads as an infinity.
    /// Integers allow surrounding white space, a leading sign and decimal digits only.
    /// TryParse leaves `result` unchanged when it returns false.
    static bool TryParse(std::string_view text, double& result);
    static bool TryParse(std::string_view text, float& result);
    template <NumberTextInteger T>
    static bool TryParse(std::string_view text, T& result);

    /// Throws FormatException "Input string was not in a correct format." for malformed text
    /// and, for integers, OverflowException "Value was either too large or too small for an Int32."
    /// (with the type's name) for a value outside the type.
    template <class T>
    requires NumberTextInteger<T> || std::same_as<T, double> || std::same_as<T, float>
    static T Parse(std::string_view text);

    static constexpr const char* BadFormatMessage = "Input string was not in a correct format.";
    static constexpr const char* BadSpecifierMessage = "Format specifier was invalid.";

  private:
    enum class ParseStatus { Ok, Malformed, Overflow };
    static std::string FormatInteger(uint64_t magnitude, bool negative, int bits, std::string_view format);
    static ParseStatus ParseInteger(std::string_view text, uint64_t maxPositive, uint64_t maxNegative,
                                    uint64_t& magnitude, bool& negative);
    static std::string OverflowMessage(int bits, bool isSigned);
    template <class T>
    static T FromMagnitude(uint64_t magnitude, bool negative) {
        if constexpr (std::is_signed_v<T>) {
            return negative ? static_cast<T>(static_cast<int64_t>(uint64_t{0} - magnitude))
                            : static_cast<T>(magnitude);
        } else {
            return static_cast<T>(magnitude);  // a negative unsigned value parsed only as "-0"
        }
    }
};

template <NumberTextInteger T>
std::string NumberText::ToString(T value, std::string_view format) {
    if constexpr (std::is_signed_v<T>) {
        const bool negative = value < 0;
        const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value))
                                            : static_cast<uint64_t>(value);
        return FormatInteger(magnitude, negative, static_cast<int>(sizeof(T) * 8), format);
    } else {
        return FormatInteger(static_cast<uint64_t>(value), false, static_cast<int>(sizeof(T) * 8), format);
    }
}

template <NumberTextInteger T>
bool NumberText::TryParse(std::string_view text, T& result) {
    const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<T>::max());
    const uint64_t maxNegative = std::is_signed_v<T> ? maxPositive + 1 : 0;
    uint64_t magnitude = 0;
    bool negative = false;
    if (ParseInteger(text, maxPositive, maxNegative, magnitude, negative) != ParseStatus::Ok) return false;
    result = FromMagnitude<T>(magnitude, negative);
    return true;
}

template <class T>
requires NumberTextInteger<T> || std::same_as<T, double> || std::same_as<T, float> T
NumberText::Parse(std::string_view text) {
    T result{};
    if constexpr (std::is_floating_point_v<T>) {
        if (!TryParse(text, result)) throw FormatException(BadFormatMessage);
    } else {
        const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<T>::max());
        const uint64_t maxNegative = std::is_signed_v<T> ? maxPositive + 1 : 0;
        uint64_t magnitude = 0;
        bool negative = false;
        switch (ParseInteger(text, maxPositive, maxNegative, magnitude, negative)) {
            case ParseStatus::Malformed:
                throw FormatException(BadFormatMessage);
            case ParseStatus::Overflow:
                throw OverflowException(
                    OverflowMessage(static_cast<int>(sizeof(T) * 8), std::is_signed_v<T>));
            case ParseStatus::Ok:
                result = FromMagnitude<T>(magnitude, negative);
                break;
        }
    }
    return result;
}

}  // namespace lang
