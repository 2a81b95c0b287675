#pragma once
// Private to the framework's JSON code: text is UTF-8 in this program, while the JSON reader and writer
// work on UTF-16 code units, as the original runtime's strings were. Malformed UTF-8 and unpaired
// surrogates become U+FFFD.

#include <string>
#include <string_view>

namespace framework::detail {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace framework::detail
