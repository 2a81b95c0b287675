#pragma once
// The standard base64 alphabet and its reverse table. No line breaks belong to it.

#include <array>
#include <cstdint>
#include <string_view>

namespace host {

struct Base64CharSet {
    /// Number of characters in the alphabet.
    static constexpr int MaxSize = 64;
    static constexpr uint8_t PadCharacter = '=';
    /// Character of each 6-bit value.
    static constexpr std::string_view EncodeLookup =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    /// 6-bit value of each byte read; any value of MaxSize or more marks a byte outside the alphabet.
    static constexpr std::array<uint8_t, 256> DecodeLookup = [] {
        std::array<uint8_t, 256> table{};
        table.fill(66);
        for (int i = 0; i < MaxSize; ++i)
            table[static_cast<uint8_t>(EncodeLookup[i])] = static_cast<uint8_t>(i);
        return table;
    }();
};

}  // namespace host
