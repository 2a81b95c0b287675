/*
 * Splits version text at its dots, checks and converts each part, and builds a version from the
 * resulting numbers.
 */
#include "framework/util/BaseExtension.h"

#include <cstdint>

#include "platform/lang/NumberText.h"

namespace framework {

host::ExtendedVersion BaseExtension::ToVersion(std::string_view text) {
    std::vector<int32_t> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        // The empty check rejects empty text, a leading or trailing dot and doubled dots; the
        // digit check rejects signs and spaces before Parse sees them.
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw lang::FormatException(lang::NumberText::BadFormatMessage);
        parts.push_back(lang::NumberText::Parse<int32_t>(part));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Tested after the loop, so an overflowing fifth part throws the overflow exception first.
    if (parts.size() < 2 || parts.size() > 4) throw lang::FormatException(lang::NumberText::BadFormatMessage);
    return host::ExtendedVersion(parts);
}

}  // namespace framework
