/*
 * Parses, measures and prints integer pairs.
 */
#include "framework/util/Vector2i.h"

#include <cstdlib>
#include <vector>

#include "platform/lang/NumberText.h"
#include "platform/lang/OverflowException.h"

namespace framework {

Vector2i::Vector2i(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const size_t end = text.find(' ', i);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        pieces.push_back(text.substr(i, stop - i));
        i = stop;
    }
    // x and y still hold their initial 0 here, so "1 2 3" gives (0, 0).
    if (pieces.size() != 2) return;
    // Each component is parsed on its own, so a bad first piece does not stop the second.
    if (!lang::NumberText::TryParse(pieces[0], x)) x = 0;
    if (!lang::NumberText::TryParse(pieces[1], y)) y = 0;
}

int32_t Vector2i::Distance(const Vector2i& v1, const Vector2i& v2) {
    // In 64 bits neither the differences nor their sum can overflow: x values at the two int32
    // extremes alone give 4294967295, which the check then refuses.
    const int64_t distance = std::llabs(int64_t{v1.x} - v2.x) + std::llabs(int64_t{v1.y} - v2.y);
    if (distance > INT32_MAX)
        throw lang::OverflowException("Vector2i: the distance does not fit in 32 bits.");
    return static_cast<int32_t>(distance);
}

std::string Vector2i::ToString() const {
    return lang::NumberText::ToString(x) + "  " + lang::NumberText::ToString(y);
}

}  // namespace framework
