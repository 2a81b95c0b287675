#pragma once
// Decodes base64 text read from an inner stream into bytes, one group of four characters at a time.
// The text has no line breaks; padding closes a group but not the text, so groups may follow it.

#include <cstdint>
#include <memory>
#include <span>

#include "host/Stream.h"

namespace host {

class Base64Reader {
  public:
    /// Throws lang::ArgumentNullException for a null input.
    explicit Base64Reader(std::shared_ptr<Stream> input, bool autoDisposeBaseStream = false);
    ~Base64Reader();
    Base64Reader(const Base64Reader&) = delete;
    Base64Reader& operator=(const Base64Reader&) = delete;

    Stream& BaseStream() const { return *baseStream_; }
    /// Whether disposing the reader disposes the inner stream.
    bool AutoDisposeBaseStream() const { return autoDisposeBaseStream_; }

    /// The next decoded byte, or -1 when the text ends cleanly between groups.
    /// Throws lang::FormatException "Non-valid character in base64" for a byte outside the alphabet or a
    /// misplaced "=", and lang::EndOfStreamException "Unexpected end of stream." when the text ends
    /// inside a group. The bits of a failed group stay in the buffer.
    int ReadByte();
    /// Decodes into buffer[offset ...] until `count` bytes are stored or the text ends; returns how many
    /// were stored (0 for a count of zero or less). Throws lang::ArgumentException when the range leaves the
    /// buffer.
    int Read(std::span<uint8_t> buffer, int offset, int count);
    /// Once only; disposes the inner stream when AutoDisposeBaseStream.
    void Dispose();

  private:
    std::shared_ptr<Stream> baseStream_;
    bool autoDisposeBaseStream_;
    uint32_t buffer_ = 0;   ///< decoded 6-bit values, shifted in from the right
    int bufferLength_ = 0;  ///< valid low bits in buffer_
    bool isDisposed_ = false;
};

}  // namespace host
