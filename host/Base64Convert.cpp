/*
 * Runs the stream coders over memory streams, so both directions follow the same group and padding
 * rules as streamed base64.
 */
#include "host/Base64Convert.h"

#include <memory>

#include "host/Base64Reader.h"
#include "host/Base64Writer.h"
#include "host/MemoryStream.h"

namespace host {

std::string Base64Convert::ToBase64String(std::span<const uint8_t> bytes) {
    auto text = std::make_shared<MemoryStream>();
    Base64Writer writer(text);
    writer.Write(bytes, 0, static_cast<int>(bytes.size()));
    // Must come before the text is read: it writes the last partial group, so the single byte 0x4D
    // gives "TQ==".
    writer.Dispose();
    return std::string(text->Bytes().begin(), text->Bytes().end());
}

std::vector<uint8_t> Base64Convert::FromBase64String(std::string_view text) {
    std::vector<uint8_t> letters;
    letters.reserve(text.size());
    // The reader rejects whitespace, so it is removed first.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') letters.push_back(static_cast<uint8_t>(c));
    auto input = std::make_shared<MemoryStream>(std::move(letters));
    Base64Reader reader(input);
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (int value; (value = reader.ReadByte()) >= 0;) bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}

}  // namespace host
