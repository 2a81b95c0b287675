/*
 * Turns OpenSSL digests into text. The MD5 and SHA-1 helpers all end in the span overload of Hash,
 * which joins data and salt, digests them and writes hexadecimal; the keyed HMAC takes its own
 * path to Base64. A failing OpenSSL call becomes an InvalidOperationException.
 */
#include "framework/android/HashUtilities.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <vector>

#include "platform/lang/Exceptions.h"

namespace framework {

namespace {

// Writes the high four bits first, so the byte 0x3f becomes "3f" and leading zeros stay.
std::string Hex(const unsigned char* bytes, unsigned int size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2u);
    for (unsigned int i = 0; i < size; ++i) {
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return text;
}

// A view without a copy; the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string HashUtilities::Hash(std::span<const uint8_t> byteData, std::string_view salt,
                                Algorithm algorithm) {
    // Data and salt are joined with no separator, so "ab" with salt "c" gives the same digest as
    // "abc" without one.
    std::vector<uint8_t> data(byteData.begin(), byteData.end());
    data.insert(data.end(), salt.begin(), salt.end());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    const EVP_MD* md = algorithm == Algorithm::Md5 ? EVP_md5() : EVP_sha1();
    if (EVP_Digest(data.data(), data.size(), digest, &size, md, nullptr) != 1)
        throw lang::InvalidOperationException("The digest could not be computed.");
    return Hex(digest, size);
}

std::string HashUtilities::Hash(std::string_view textData, std::string_view salt, Algorithm algorithm) {
    // Converting to a span selects the other overload; passing the text itself would recurse.
    return Hash(Bytes(textData), salt, algorithm);
}

std::string HashUtilities::Md5Hash(std::string_view textData, std::string_view salt) {
    return Hash(textData, salt, Algorithm::Md5);
}
std::string HashUtilities::Md5Hash(std::span<const uint8_t> byteData, std::string_view salt) {
    return Hash(byteData, salt, Algorithm::Md5);
}
std::string HashUtilities::Sha1Hash(std::string_view textData, std::string_view salt) {
    return Hash(textData, salt, Algorithm::Sha1);
}
std::string HashUtilities::Sha1Hash(std::span<const uint8_t> byteData, std::string_view salt) {
    return Hash(byteData, salt, Algorithm::Sha1);
}

std::string HashUtilities::SHA256HMAC(std::string_view textData, std::string_view key) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(textData).data(), textData.size(),
              mac, &size))
        throw lang::InvalidOperationException("The HMAC could not be computed.");
    // Base64 turns each started group of 3 bytes into 4 characters, and EVP_EncodeBlock adds a
    // terminating zero. For the 32-byte SHA-256 result that is 4 * 11 + 1 = 45.
    std::string base64(4 * ((size + 2) / 3) + 1, '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), mac, static_cast<int>(size));
    // The returned length leaves out the terminator, so 45 shrinks to 44 characters.
    base64.resize(static_cast<size_t>(written));
    return base64;
}

}  // namespace framework
