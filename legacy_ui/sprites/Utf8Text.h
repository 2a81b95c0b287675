#pragma once
// Private to the toolkit's text code: converting between the UTF-8 texts the rest of the program uses
// and the code-point buffers glyph layout walks. A malformed byte sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace legacy_ui::detail {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace legacy_ui::detail
