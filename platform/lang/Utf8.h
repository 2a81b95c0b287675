#pragma once
// Text is UTF-8 throughout the program; these convert it to and from code points for the code that walks
// characters (glyph layout, the framework's UTF-16 JSON). A malformed sequence (a bad lead byte, a short,
// overlong or out-of-range sequence, an encoded surrogate) becomes one U+FFFD for the bytes it took.

#include <string>
#include <string_view>

namespace lang {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
/// Appends `c` as UTF-8; a surrogate or a value beyond U+10FFFF is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace lang
