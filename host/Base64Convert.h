#pragma once
// Bytes to standard base64 text and back, one call each, over the base64 stream's writer and reader.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Base64Convert {
  public:
    /// The RFC 4648 alphabet, padded with "=", without line breaks.
    static std::string ToBase64String(std::span<const uint8_t> bytes);
    /// Blanks, tabs and line breaks anywhere are skipped (wrapped text decodes). Throws lang::FormatException
    /// for any other character outside the alphabet or a misplaced "=", and lang::EndOfStreamException for
    /// text that ends inside a group.
    static std::vector<uint8_t> FromBase64String(std::string_view text);
};

}  // namespace host
