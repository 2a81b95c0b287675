#pragma once
// Reading stored text: UTF-8 unless a byte-order mark says otherwise.

#include <cstdint>
#include <span>
#include <string>

namespace host {

class TextEncoding {
  public:
    /// The bytes as UTF-8 text: a UTF-8 byte-order mark is dropped, UTF-16 text (little or big endian, by its
    /// mark) is converted; anything else is taken as UTF-8 unchanged. An odd UTF-16 length or a broken
    /// surrogate pair throws lang::FormatException.
    static std::string DecodeText(std::span<const uint8_t> bytes);
};

}  // namespace host
