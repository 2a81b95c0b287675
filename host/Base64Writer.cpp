/*
 * Collects bytes into a 24-bit group and writes each group as four characters. A full group is
 * written by the third Write and resets the state; Flush or Dispose writes a partial one with
 * padding but keeps its bytes, so later writes can still complete it.
 */
#include "host/Base64Writer.h"

#include <array>
#include <exception>
#include <string>

#include "host/Base64CharSet.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace host {

Base64Writer::Base64Writer(std::shared_ptr<Stream> output, bool autoDisposeBaseStream)
    : baseStream_(std::move(output)), autoDisposeBaseStream_(autoDisposeBaseStream) {
    if (!baseStream_) throw lang::ArgumentNullException("output");
}

Base64Writer::~Base64Writer() {
    try {
        Dispose();
    } catch (const std::exception& e) {
        lang::Log::Error("Base64", std::string("Base64Writer lost its last group on disposal: ") + e.what());
    }
}

void Base64Writer::Write(uint8_t value) {
    // The bytes land at shifts 16, 8 and 0: 0x4D, 0x61, 0x6E build 0x4D616E.
    buffer_ |= static_cast<uint32_t>(value) << (16 - 8 * bufferIndex_);
    isFlushed_ = false;
    if (++bufferIndex_ == 3) Flush();
}

void Base64Writer::Write(std::span<const uint8_t> buffer, int offset, int count) {
    if (count <= 0) return;
    CheckBufferRange(buffer.size(), offset, count);
    for (int i = offset; i < offset + count; ++i) Write(buffer[static_cast<size_t>(i)]);
}

void Base64Writer::Flush() {
    if (isFlushed_) return;
    // Unflushed data means at least one byte was taken, so a remainder of 0 here is a full group
    // of three, not an empty one.
    switch (bufferIndex_ % 3) {
        case 0:
            WriteCharacters(4);
            buffer_ = 0;
            bufferIndex_ = 0;
            break;
        default: {
            // The padded group is provisional: the next bytes complete it over the same four characters.
            const int64_t position = baseStream_->Position();
            // One pending byte needs two characters and two bytes need three; WriteCharacters
            // leaves the rest as "=".
            WriteCharacters(bufferIndex_ + 1);
            baseStream_->SetPosition(position);
            break;
        }
    }
    isFlushed_ = true;
}

void Base64Writer::Dispose() {
    if (isDisposed_) return;
    // Marked first, so a flush that fails is reported once and not retried by the destructor.
    isDisposed_ = true;
    Flush();
    if (autoDisposeBaseStream_) baseStream_->Dispose();
}

void Base64Writer::WriteCharacters(int characterCount) {
    std::array<uint8_t, 4> text;
    text.fill(Base64CharSet::PadCharacter);
    for (int i = 0; i < characterCount; ++i) {
        // Takes six bits at a time from the top: for the lone byte 0x4D, shifts 18 and 12 give 19
        // and 16, the letters "T" and "Q".
        text[static_cast<size_t>(i)] =
            static_cast<uint8_t>(Base64CharSet::EncodeLookup[(buffer_ >> (18 - 6 * i)) & 0x3F]);
    }
    baseStream_->Write(text, 0, static_cast<int>(text.size()));
}

}  // namespace host
