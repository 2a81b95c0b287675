/*
 * Shortens a number by repeated steps of a thousand, then picks the decimals from the size of what
 * is left.
 */
#include "framework/util/FloatExtension.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/lang/StringFormat.h"

namespace framework {

namespace {

constexpr std::array<std::string_view, 30> kSuffixes = {
    "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
    "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz",
};

}  // namespace

std::string FloatExtension::ToShortFormat(float value, bool isThreeDigits) {
    // An infinity would never drop below 1000 and NaN has no step count: both print as they are.
    if (!std::isfinite(value)) return lang::Format("{0:F0}", value);

    // Negative values never count as reduced, so -5000 is printed in full, without a suffix.
    const bool reduced = value >= 1000.0f;
    std::string_view suffix;
    if (reduced) {
        // Starts at -1 so that the first step selects index 0, "K". 1500000 takes two steps, to
        // 1.5 with n = 1, which gives "1.5M".
        int n = -1;
        while (value >= 1000.0f) {
            value *= 0.001f;
            ++n;
        }
        if (n < static_cast<int>(kSuffixes.size())) suffix = kSuffixes[static_cast<size_t>(n)];
    }
    if (isThreeDigits) {
        if (value > 100.0f) return lang::Format("{0:F0}{1}", value, suffix);
        if (value > 10.0f) return lang::Format("{0:F1}{1}", value, suffix);
    }
    if (reduced) return lang::Format("{0:0.##}{1}", value, suffix);
    return lang::Format("{0:F0}", value);
}

}  // namespace framework
