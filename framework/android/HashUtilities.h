#pragma once
// Digests as text: MD5 and SHA-1 of data with an optional salt appended (its UTF-8 bytes; empty means
// none), as lower-case hexadecimal, and HMAC-SHA-256 in standard Base64 with padding.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace framework {

class HashUtilities {
  public:
    enum class Algorithm { Md5, Sha1 };

    static std::string Hash(std::span<const uint8_t> byteData, std::string_view salt, Algorithm algorithm);
    static std::string Hash(std::string_view textData, std::string_view salt, Algorithm algorithm);
    static std::string Md5Hash(std::string_view textData, std::string_view salt = {});
    static std::string Md5Hash(std::span<const uint8_t> byteData, std::string_view salt = {});
    /// 40 hexadecimal digits.
    static std::string Sha1Hash(std::string_view textData, std::string_view salt = {});
    static std::string Sha1Hash(std::span<const uint8_t> byteData, std::string_view salt = {});
    static std::string SHA256HMAC(std::string_view textData, std::string_view key);
};

}  // namespace framework
