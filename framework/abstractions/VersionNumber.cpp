/*
 * Turns dotted text into four fixed slots and back, with -1 marking an absent slot.
 */
#include "framework/abstractions/VersionNumber.h"

#include <charconv>

#include "platform/lang/Exceptions.h"

namespace framework {

VersionNumber VersionNumber::Parse(std::string_view text) {
    VersionNumber v;
    size_t count = 0;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view piece =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int32_t value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Requiring the end pointer to reach the piece's end rejects trailing characters such as
        // 2b; the count test stops a fifth piece before it is written past the array.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() || value < 0 ||
            count == 4)
            throw lang::FormatException("'" + std::string(text) + "' is not a version number.");
        v.parts_[count++] = value;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2) throw lang::FormatException("'" + std::string(text) + "' is not a version number.");
    return v;
}

std::string VersionNumber::ToString() const {
    std::string text = std::to_string(parts_[0]);
    // Stops at the first absent slot: 1, 2, -1, -1 gives 1.2.
    for (size_t i = 1; i < 4 && parts_[i] >= 0; ++i) text.append(1, '.').append(std::to_string(parts_[i]));
    return text;
}

}  // namespace framework
