/*
 * Converts numbers to text by .NET-style format strings and parses text back, with '.' and ','
 * whatever the locale. Formatting turns the value into a decimal digit string with a scale, rounds
 * that string where needed, and lays it out by a standard specifier or a custom pattern. Shortest
 * digits serve round-trip output, while exact digits serve a requested precision, so that rounding
 * judges the value really stored. Parsing rebuilds a float as clean text for std::from_chars, but
 * accumulates an integer digit by digit so that overflow can be told from malformed text. Calls
 * share no mutable state.
 */
#include "platform/lang/NumberText.h"

// Index
//   Digits      a decimal digit string with a scale, made from exact, shortest or integer values
//   Rounding    cut a digit string at a position, half to even or half away from zero
//   Standard    "G", "R", "F", "N", "D", "X"
//   Custom      "0.##", "#,0", sections, literals, percent, exponents
//   Parsing     floats and integers

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace lang {
namespace {

// ============================================================================================
// Digits
// ============================================================================================

/// value = 0.digits x 10^scale. Digits carry no leading or trailing zeros; zero has none.
struct Number {
    // For example 123.45 is "12345" with scale 3, 1200 is "12" with scale 4, and 0.00123 is "123"
    // with scale -2. The layout code tests for zero by looking for empty digits, so whatever edits
    // them must trim again.
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false;  ///< floats keep the sign of a zero ("-0"); integers never do
};

void TrimTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

/// Reads "123.456" (no sign) into digits and scale.
void ReadFixed(std::string_view text, Number& n) {
    // The index counts leading zeros too, so the scale is the integer digit count less the index
    // of the first non-zero digit. "0.0012" has one integer digit and its first non-zero digit at
    // index 3, which gives scale -2 and digits "12".
    size_t point = text.find('.');
    const size_t intCount = point == std::string_view::npos ? text.size() : point;
    n.digits.clear();
    n.digits.reserve(text.size());
    int firstNonZero = -1;
    int index = 0;
    for (char c : text) {
        if (c == '.') continue;
        if (firstNonZero < 0) {
            if (c == '0') {
                ++index;
                continue;
            }
            firstNonZero = index;
        }
        n.digits += c;
        ++index;
    }
    n.scale = firstNonZero < 0 ? 0 : static_cast<int>(intCount) - firstNonZero;
    TrimTrailingZeros(n);
}

/// Every digit of the binary value: a double needs at most 1074 decimals and 309 integer digits.
Number ExactDigits(double value) {
    Number n;
    n.floating = true;
    n.negative = std::signbit(value);
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    // A biased exponent of zero marks zero and the subnormals, which have no implied leading bit
    // and share the exponent -1074. Other values get the implied bit back, and their exponent
    // drops by 1023 + 52 = 1075 because the mantissa is treated as an integer.
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    // Zero leaves here with its sign kept; the count of trailing zero bits below needs a non-zero
    // mantissa to mean anything.
    if (mantissa == 0) return n;
    // Trailing zero bits move into the exponent, and each remaining negative power of two needs
    // one decimal. For 0.75 the mantissa is 3 x 2^51 with exponent -53, which becomes -2, so two
    // decimals print it exactly.
    exponent += std::countr_zero(mantissa);
    const int decimals = exponent < 0 ? -exponent : 0;
    // Even 309 integer digits, a point and 1074 decimals together need just 1384 characters.
    char buffer[1500];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, decimals);
    ReadFixed(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), n);
    return n;
}

/// Reads "d.ddde+XX" (no sign) as std::to_chars writes the shortest form.
void ReadScientific(std::string_view text, Number& n) {
    const size_t e = text.find('e');
    n.digits.clear();
    for (char c : text.substr(0, e)) {
        if (c != '.') n.digits += c;
    }
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // std::from_chars does not accept a leading '+', which std::to_chars writes for exponents that
    // are not negative.
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // The text has its point after the first digit and Number has it before, hence the extra one:
    // "1.25e+02" becomes "125" with scale 3.
    n.scale = exponent + 1;
    TrimTrailingZeros(n);
}

// Works on the caller's own type: the fewest digits that identify a float are fewer than those of
// the same value widened to double. 0.1f gives "1" here, but widened first it would give
// 0.10000000149011612.
template <class F>
Number ShortestDigits(F value) {
    Number n;
    n.floating = true;
    n.negative = std::signbit(value);
    if (value == 0) return n;
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    ReadScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), n);
    return n;
}

Number IntegerDigits(uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative && magnitude != 0;
    if (magnitude == 0) return n;
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    n.digits.assign(buffer, result.ptr);
    // Taken before the trailing zeros go, so 1200 keeps scale 4 while its digits shrink to "12".
    n.scale = static_cast<int>(n.digits.size());
    while (n.digits.back() == '0') n.digits.pop_back();
    return n;
}

// ============================================================================================
// Rounding
// ============================================================================================

/// Keeps the first `keep` digits. With `halfEven` the digits must be exact, so that a lone '5'
/// after the cut is a true tie; otherwise a '5' or more after the cut rounds up.
void RoundAt(Number& n, int keep, bool halfEven) {
    // Asking for at least as many digits as there are changes nothing. A negative count drops them
    // all without rounding up, since the value is then below a tenth of the last place kept; a
    // count of zero still lets the first digit round up to 1.
    if (keep >= static_cast<int>(n.digits.size())) return;
    bool up = false;
    if (keep >= 0) {
        const char next = n.digits[static_cast<size_t>(keep)];
        if (next > '5') {
            up = true;
        } else if (next == '5') {
            const bool tie = static_cast<size_t>(keep) + 1 == n.digits.size();
            // With one digit kept and half to even, "25" gives 2, "35" gives 4 and "251" gives 3,
            // because a digit after the '5' breaks the tie. Without half to even, "25" gives 3.
            up = !halfEven || !tie || (keep > 0 && (n.digits[static_cast<size_t>(keep) - 1] - '0') % 2 == 1);
        }
    }
    n.digits.resize(static_cast<size_t>(std::max(keep, 0)));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && n.digits[static_cast<size_t>(i)] == '9') --i;
        // Every kept digit was a nine, or none was kept, so the carry makes a new leading digit.
        // 9.99 cut to two digits goes from scale 1 to "1" with scale 2, which is 10.
        if (i < 0) {
            n.digits.assign(1, '1');
            n.scale += 1;
        } else {
            n.digits[static_cast<size_t>(i)] += 1;
            // The nines to the right became zeros and are cut off: "1299" cut to three digits ends
            // as "13" with the same scale.
            n.digits.resize(static_cast<size_t>(i) + 1);
        }
    }
    TrimTrailingZeros(n);
    // An integer that rounds away loses its sign: -4 under the pattern "0,", which divides by
    // 1000, prints "0".
    if (n.digits.empty() && !n.floating) n.negative = false;
}

// ============================================================================================
// Standard formats
// ============================================================================================

struct Specifier {
    char letter = 0;     ///< 0 for a custom format
    int precision = -1;  ///< -1 when left out
};

constexpr int MaxPrecision = 999'999'999;

/// A letter alone or followed by up to nine digits is a standard format; anything else is custom.
Specifier ParseSpecifier(std::string_view format) {
    // An empty format means "G". "F2" is standard, while "0.00" and "F2x" come back with letter 0
    // and go to the custom formatter. A lone letter is accepted here whatever it is; the callers
    // refuse those they do not know.
    if (format.empty()) return {'G', -1};
    const char c = format[0];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return {};
    if (format.size() == 1) return {c, -1};
    // Checked before accumulating, so at most nine digits reach the multiplication and the
    // precision cannot overflow an int.
    if (format.size() > 10) return {};
    int precision = 0;
    for (char d : format.substr(1)) {
        if (d < '0' || d > '9') return {};
        precision = precision * 10 + (d - '0');
    }
    if (precision > MaxPrecision) return {};
    return {c, precision};
}

// minDigits counts digits without the sign: a value of 5 with two digits and a positive sign gives
// "E+05".
void AppendExponent(std::string& out, int value, char letter, int minDigits, bool positiveSign) {
    out += letter;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const int length = static_cast<int>(result.ptr - buffer);
    for (int i = length; i < minDigits; ++i) out += '0';
    out.append(buffer, result.ptr);
}

/// "G": fixed notation unless the exponent is above `maxDigits` or below -4.
std::string FormatGeneral(const Number& n, int maxDigits, char expLetter) {
    std::string out;
    if (n.negative) out += '-';
    int digPos = n.scale;
    // The scale is one more than the exponent, so the lower limit is -3 here. 0.0001 has scale -3
    // and stays fixed, while 0.00001 has scale -4 and becomes "1E-05".
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific) digPos = 1;
    size_t i = 0;
    if (digPos > 0) {
        do {
            // Zeros stand in once the digits run out, which restores the trailing zeros Number
            // leaves off: "12" with scale 4 prints 1200.
            out += i < n.digits.size() ? n.digits[i++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point appears when digits are left over, so a whole number ends without one.
    if (i < n.digits.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        out.append(n.digits, i);
    }
    if (scientific) AppendExponent(out, n.scale - 1, expLetter, 2, true);
    return out;
}

/// Integer part (grouped by three with ',' when asked), then `decimals` digits after '.'.
void AppendFixed(std::string& out, const Number& n, int decimals, bool grouped) {
    const int digPos = n.scale;
    size_t i = 0;
    if (digPos > 0) {
        for (int k = 0; k < digPos; ++k) {
            // A comma goes in where a multiple of three digits is still to come. With seven
            // integer digits that is before the second and the fifth, as in 1,234,567.
            if (grouped && k > 0 && (digPos - k) % 3 == 0) out += ',';
            out += static_cast<size_t>(k) < n.digits.size() ? n.digits[static_cast<size_t>(k)] : '0';
        }
        i = std::min(static_cast<size_t>(digPos), n.digits.size());
    } else {
        out += '0';
    }
    if (decimals <= 0) return;
    out += '.';
    if (digPos < 0) {
        // Zeros between the point and the first digit count against the decimals asked for: 0.005
        // with three decimals is two zeros and then the 5.
        const int zeros = std::min(-digPos, decimals);
        out.append(static_cast<size_t>(zeros), '0');
        decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out += i < n.digits.size() ? n.digits[i++] : '0';
}

std::string FormatFixedOrNumber(Number n, char letter, int precision, bool alreadyRounded) {
    const int decimals = precision < 0 ? 2 : precision;
    // The digits to keep are the integer digits plus the decimals: 1234.567 with two decimals
    // keeps 4 + 2 and gives 1234.57. Floats arrive with exact digits, so 2.675, stored slightly
    // below that value, gives 2.67.
    if (!alreadyRounded) RoundAt(n, n.scale + decimals, false);
    std::string out;
    // Read after rounding. A negative float that rounded to zero still has its sign, so -0.001
    // with two decimals gives "-0.00".
    if (n.negative) out += '-';
    AppendFixed(out, n, decimals, letter == 'N' || letter == 'n');
    return out;
}

// ============================================================================================
// Custom formats
// ============================================================================================

bool IsPerMille(std::string_view format, size_t at) {
    // The sign takes three bytes, so a caller that matches it from the first byte has to step over
    // two more.
    return at + 2 < format.size() && format.compare(at, 3, "\xE2\x80\xB0") == 0;
}

/// Start of section 0, 1 (negative) or 2 (zero); 0 when that section is missing or empty.
size_t FindSection(std::string_view format, int section) {
    // Semicolons inside quotes or after a backslash do not separate sections. In "0;(0)" section 1
    // starts at offset 2, and asking for section 2 gives 0, so the first section serves for zero
    // as well.
    if (section == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < format.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

// Goes over the chosen section twice. The first pass counts placeholders, collects scaling and
// grouping, and rounds the number to fit; the second writes the text from those results. Both must
// treat quotes, escapes and exponents alike, or the positions found by the first would not match
// what the second meets.
std::string FormatCustom(Number n, std::string_view format) {
    const size_t len = format.size();
    // A negative number in a section of its own gets no automatic minus: -5 under "0;(0)" prints
    // "(5)".
    size_t section = FindSection(format, n.digits.empty() ? 2 : n.negative ? 1 : 0);

    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = INT_MAX;
    int lastDigit = 0;
    bool scientific = false;
    bool thousandSeps = false;
    while (true) {
        // Reset on each turn, because a value that rounds to zero can restart the scan in another
        // section.
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        scientific = false;
        thousandSeps = false;
        int thousandPos = -1;
        int thousandCount = 0;
        int scaleAdjust = 0;
        size_t src = section;
        while (src < len) {
            const char ch = format[src++];
            if (ch == ';') break;
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // The first and last '0' bound the range in which missing digits print as
                    // zeros, even where a '#' stands between them.
                    if (firstDigit == INT_MAX) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // Between digits it groups; right before the point (or the end) it divides by 1000.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            // Commas in a row at the same digit position add up, so "0,," divides
                            // by a million.
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            // Digits followed the earlier comma, so that one was for grouping.
                            // "#,0," therefore groups and also divides by 1000.
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    // Percent moves the scale by two places instead of multiplying, so no binary
                    // rounding error creeps in: 0.125 under "0%" becomes 12.5 and prints "13%".
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < len && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < len) ++src;
                    break;
                case 'E':
                case 'e':
                    // The letter starts an exponent when a zero follows, with or without a sign
                    // between; otherwise it is plain text.
                    if ((src < len && format[src] == '0') ||
                        (src + 1 < len && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        // Steps over the sign or the first zero and then the remaining zeros, so
                        // that they are not counted as digit placeholders.
                        while (++src < len && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMille(format, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // The last comma touches the point, so it scales; anywhere else it groups.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // Scientific patterns keep one significant digit per placeholder. Otherwise the kept
            // digits are the integer digits plus the decimal placeholders: 3.14159 under "0.00"
            // keeps 1 + 3 - 1 = 3 digits.
            RoundAt(n, scientific ? digitCount : n.scale + digitCount - decimalPos, false);
            if (n.digits.empty()) {
                // Rounded to zero: the zero section, when there is one, takes over.
                const size_t zeroSection = FindSection(format, 2);
                // 0.001 under "0.0;-0.0;none" rounds to nothing here and starts over in the third
                // section, giving "none". The number is then empty, so a second restart cannot
                // happen.
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!n.floating) n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here positions count from the point: 1 is the units digit, 0 the first decimal, -1 the
    // second. "00.0#" gives 2 and -1, so at least two integer digits and one decimal are printed.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the position of the next digit to write. adjust is positive when the number
        // has more integer digits than placeholders and negative when it has fewer: 12345 under
        // "0" gives 4, and 5 under "000" gives -2.
        digPos = std::max(n.scale, decimalPos);
        adjust = n.scale - decimalPos;
    }

    // Digit positions (counted from the point) after which a ',' goes, nearest the point last.
    std::vector<int> separators;
    if (thousandSeps) {
        // Positions filled by neither a digit nor a forced zero get no comma. 1234567 under "#,0"
        // has seven integer digits, so commas belong after positions 3 and 6 from the point.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int wanted = std::max(firstDigit, totalDigits);
        for (int at = 3; wanted > at; at += 3) separators.push_back(at);
    }
    int sepIndex = static_cast<int>(separators.size()) - 1;

    std::string out;
    // A scale of zero waits for the check after the loop, because such a value may print nothing:
    // negative zero under "#" must give empty text, not a lone minus.
    if (n.negative && section == 0 && n.scale != 0) out += '-';
    bool decimalWritten = false;
    size_t cur = 0;
    // Relies on digPos still being the position of the digit just written, so it has to be called
    // before the decrement. After the first digit of 1234567 it is 7, one more than the separator
    // at 6.
    auto group = [&] {
        if (thousandSeps && digPos > 1 && sepIndex >= 0 &&
            digPos == separators[static_cast<size_t>(sepIndex)] + 1) {
            out += ',';
            --sepIndex;
        }
    };

    size_t src = section;
    while (src < len) {
        const char ch = format[src++];
        if (ch == ';') break;
        // 12345 under "0-00" has two digits too many, so "12" goes out before the first
        // placeholder and the text becomes "123-45".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go before the first placeholder.
            while (adjust > 0) {
                out += cur < n.digits.size() ? n.digits[cur++] : '0';
                group();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = 0;
                if (adjust < 0) {
                    ++adjust;
                    // No digit exists for this placeholder yet. It prints a zero from the first
                    // '0' of the pattern onwards and nothing before that, so 5 under "0##" gives
                    // "005" and under "##0" gives "5".
                    c = digPos <= firstDigit ? '0' : 0;
                } else {
                    // Once the digits run out, zeros continue up to the last '0' placeholder: 1.5
                    // under "0.00#" gives "1.50".
                    c = cur < n.digits.size() ? n.digits[cur++] : digPos > lastDigit ? '0' : 0;
                }
                if (c != 0) {
                    out += c;
                    group();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is left out when no decimal will follow it: 5 under "0.##" gives "5",
                // but under "0.0#" it gives "5.0".
                if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < len && format[src] != ch) out += format[src++];
                if (src < len) ++src;
                break;
            case '\\':
                if (src < len) out += format[src++];
                break;
            case 'E':
            case 'e': {
                // Without an exponent to write, the letter is copied along with a sign and zeros
                // after it, so that those zeros do not act as placeholders.
                if (!scientific) {
                    out += ch;
                    if (src < len && (format[src] == '+' || format[src] == '-')) out += format[src++];
                    while (src < len && format[src] == '0') out += format[src++];
                    break;
                }
                // "E+0" shows the sign of a positive exponent as well, while "E-0" and "E0" show
                // just a minus. The number of zeros is the least number of exponent digits.
                bool positiveSign = false;
                int zeros = 0;
                if (src < len && format[src] == '0') {
                    ++zeros;
                } else if (src + 1 < len && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (src + 1 < len && format[src] == '-' && format[src + 1] == '0') {
                } else {
                    out += ch;
                    break;
                }
                while (++src < len && format[src] == '0') ++zeros;
                // The integer placeholders take their share of the scale: 1234 under "0.00E+00"
                // has scale 4 and one integer placeholder, which leaves exponent 3 and the text
                // "1.23E+03".
                AppendExponent(out, n.digits.empty() ? 0 : n.scale - decimalPos, ch, std::min(zeros, 10),
                               positiveSign);
                // One exponent is written for each number; a later one in the same section is
                // copied as text.
                scientific = false;
                break;
            }
            default:
                if (IsPerMille(format, src - 1)) {
                    out += "\xE2\x80\xB0";
                    src += 2;
                } else {
                    out += ch;
                }
                break;
        }
    }
    // A negative number whose integer part printed nothing still shows its sign.
    if (n.negative && section == 0 && n.scale == 0 && !out.empty()) out.insert(0, 1, '-');
    return out;
}

// ============================================================================================
// Floats
// ============================================================================================

template <class F>
std::string FormatFloating(F value, std::string_view format) {
    // Not-a-number and the infinities leave before the format is looked at, so even an invalid
    // format does not throw for them.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    constexpr bool isFloat = std::is_same_v<F, float>;
    // 9 and 17 significant digits are enough to identify any float or double again; 7 and 15 are
    // as many as a decimal can have and still survive storage in one.
    constexpr int roundTripDigits = isFloat ? 9 : 17;
    constexpr int customDigits = isFloat ? 7 : 15;
    const Specifier specifier = ParseSpecifier(format);
    switch (specifier.letter) {
        case 0: {
            Number n = ExactDigits(static_cast<double>(value));
            // Cutting to 15 digits, or 7 for a float, hides the binary error, so 0.1 + 0.2 under a
            // long row of '#' shows 0.3 without a stray 4 at the end.
            RoundAt(n, customDigits, true);
            return FormatCustom(std::move(n), format);
        }
        case 'R':
        case 'r':
        case 'G':
        case 'g': {
            const char expLetter = (specifier.letter == 'g') ? 'e' : 'E';
            // A precision of zero counts as left out, and "R" ignores its precision.
            if (specifier.precision <= 0 || specifier.letter == 'R' || specifier.letter == 'r') {
                Number n = ShortestDigits(value);
                // This limit decides when exponent notation starts; it does not cut the digits,
                // which must stay complete for the text to read back as the same value.
                const int maxDigits = std::max(static_cast<int>(n.digits.size()), roundTripDigits);
                return FormatGeneral(n, maxDigits, expLetter);
            }
            Number n = ExactDigits(static_cast<double>(value));
            RoundAt(n, specifier.precision, true);
            return FormatGeneral(n, specifier.precision, expLetter);
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return FormatFixedOrNumber(ExactDigits(static_cast<double>(value)), specifier.letter,
                                       specifier.precision, false);
        // Reached by "D" and "X" too, which are for integers, as well as by letters with no
        // meaning.
        default:
            throw FormatException(NumberText::BadSpecifierMessage);
    }
}

// ============================================================================================
// Parsing
// ============================================================================================

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <class F>
bool ParseFloating(std::string_view text, F& result) {
    // Accepts white space around the text, one sign, commas in the integer part, a fraction and an
    // exponent. The result is written on success alone, so a caller's value survives a failed
    // parse.
    text = Trim(text);
    if (text.empty()) return false;
    {
        std::string_view body = text;
        bool negative = false;
        if (body.front() == '+' || body.front() == '-') {
            negative = body.front() == '-';
            body.remove_prefix(1);
        }
        // Words are compared before the digit scan, which would refuse them. A sign before "NaN"
        // is accepted and has no effect.
        if (EqualsIgnoreCase(body, "Infinity")) {
            result = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
            return true;
        }
        if (EqualsIgnoreCase(body, "NaN")) {
            result = std::numeric_limits<F>::quiet_NaN();
            return true;
        }
    }

    // Rebuild a plain "-123.45e-6" for from_chars, dropping group separators.
    std::string clean;
    // std::from_chars takes neither a leading '+' nor commas, so both are left out of the copy.
    clean.reserve(text.size());
    size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        if (negative) clean += '-';
        ++i;
    }
    int intDigits = 0;         // integer digits after leading zeros
    int leadingFracZeros = 0;  // zeros right after the point, before any other digit
    bool anyDigit = false;
    bool nonZeroSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            clean += c;
            if (c != '0') nonZeroSeen = true;
            if (nonZeroSeen) ++intDigits;
        } else if (c == ',' && anyDigit) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        clean += '.';
        ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            anyDigit = true;
            clean += text[i];
            if (!nonZeroSeen) {
                if (text[i] == '0') {
                    ++leadingFracZeros;
                } else {
                    nonZeroSeen = true;
                }
            }
        }
    }
    // Refuses a lone sign or point, while "5." and ".5" pass.
    if (!anyDigit) return false;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        // An 'e' without digits is not consumed, so the check for leftover text refuses "1e".
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            clean += 'e';
            if (expNegative) clean += '-';
            for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j) {
                clean += text[j];
                // Stops growing at a billion to avoid overflow. The value is needed just for its
                // direction, and the copy still receives every digit.
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[j] - '0');
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    if (i != text.size()) return false;

    F value{};
    auto parsed =
        std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
    // std::from_chars leaves the value unchanged here and does not say which limit was passed, so
    // the direction is worked out from the text.
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too large reads as an infinity, too small as zero, as the original runtime gave.
        const int64_t magnitude = (intDigits > 0 ? intDigits : -leadingFracZeros) + exponent;
        value = magnitude > 0 ? std::numeric_limits<F>::infinity() : F{0};
        // The replacement value carries no sign yet, unlike a normally parsed one, whose '-' is
        // part of the copy. A tiny negative number therefore becomes -0.
        if (negative) value = -value;
    } else if (parsed.ec != std::errc() || parsed.ptr != clean.data() + clean.size()) {
        return false;
    }
    result = value;
    return true;
}

}  // namespace

// ============================================================================================
// NumberText
// ============================================================================================

std::string NumberText::ToString(double value, std::string_view format) {
    return FormatFloating(value, format);
}

std::string NumberText::ToString(float value, std::string_view format) {
    return FormatFloating(value, format);
}

// Sign and magnitude come apart so that the most negative 64-bit value, which has no positive
// counterpart, can be passed. The bit width matters for hexadecimal alone.
std::string NumberText::FormatInteger(uint64_t magnitude, bool negative, int bits, std::string_view format) {
    const Specifier specifier = ParseSpecifier(format);
    switch (specifier.letter) {
        case 0:
            return FormatCustom(IntegerDigits(magnitude, negative), format);
        case 'G':
        case 'g':
            if (specifier.precision > 0) {
                Number n = IntegerDigits(magnitude, negative);
                // A half rounds away from zero here: 1250 with "G2" becomes "13" with scale 4 and
                // prints "1.3E+03".
                RoundAt(n, specifier.precision, false);
                return FormatGeneral(n, specifier.precision, specifier.letter == 'g' ? 'e' : 'E');
            }
            // The precision is zero or left out at this point, so the decimal branch adds no
            // padding.
            [[fallthrough]];
        case 'D':
        case 'd': {
            char buffer[24];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
            const int length = static_cast<int>(result.ptr - buffer);
            std::string out;
            if (negative) out += '-';
            // Padding counts digits and not the sign: -42 with "D5" gives "-00042".
            if (specifier.precision > length)
                out.append(static_cast<size_t>(specifier.precision - length), '0');
            out.append(buffer, result.ptr);
            return out;
        }
        case 'X':
        case 'x': {
            // Shifting a 64-bit value by 64 is undefined, so the full width is handled apart.
            const uint64_t mask = bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
            // Unsigned subtraction gives the two's complement form, and the mask cuts it to the
            // type's width: -1 in 8 bits prints "FF".
            const uint64_t raw = (negative ? uint64_t{0} - magnitude : magnitude) & mask;
            char buffer[24];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, raw, 16);
            if (specifier.letter == 'X') {
                for (char* p = buffer; p != result.ptr; ++p) {
                    if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
                }
            }
            const int length = static_cast<int>(result.ptr - buffer);
            std::string out;
            if (specifier.precision > length)
                out.append(static_cast<size_t>(specifier.precision - length), '0');
            out.append(buffer, result.ptr);
            return out;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return FormatFixedOrNumber(IntegerDigits(magnitude, negative), specifier.letter,
                                       specifier.precision, true);
        default:
            throw FormatException(BadSpecifierMessage);
    }
}

bool NumberText::TryParse(std::string_view text, double& result) {
    return ParseFloating(text, result);
}

bool NumberText::TryParse(std::string_view text, float& result) {
    return ParseFloating(text, result);
}

// The limits come from the caller, so one routine serves all widths. With 127 and 128, "-128" fits
// and "128" overflows. Commas and decimals count as malformed.
NumberText::ParseStatus NumberText::ParseInteger(std::string_view text, uint64_t maxPositive,
                                                 uint64_t maxNegative, uint64_t& magnitude, bool& negative) {
    text = Trim(text);
    negative = false;
    // The outputs are reset before any check and may hold a partial value after a failure, so they
    // are meaningful for Ok alone.
    magnitude = 0;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return ParseStatus::Malformed;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return ParseStatus::Malformed;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. With
        // 1844674407370955161 collected so far, a next digit of 5 still fits in 64 bits and a 6
        // does not.
        if (magnitude > (~uint64_t{0} - digit) / 10) {
            // Scanning goes on after an overflow, so a long number with a letter at its end is
            // reported as malformed.
            overflow = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
    }
    // For an unsigned type maxNegative is 0, so "-0" still fits.
    if (overflow || magnitude > (negative ? maxNegative : maxPositive)) return ParseStatus::Overflow;
    return ParseStatus::Ok;
}

// The article is part of each name because it varies between "a" and "an". A width other than 8,
// 16 or 32 gets the 64-bit wording.
std::string NumberText::OverflowMessage(int bits, bool isSigned) {
    std::string name;
    switch (bits) {
        case 8:
            name = isSigned ? "a signed byte" : "an unsigned byte";
            break;
        case 16:
            name = isSigned ? "an Int16" : "a UInt16";
            break;
        case 32:
            name = isSigned ? "an Int32" : "a UInt32";
            break;
        default:
            name = isSigned ? "an Int64" : "a UInt64";
            break;
    }
    return "Value was either too large or too small for " + name + ".";
}

}  // namespace lang
