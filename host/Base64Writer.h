#pragma once
// Encodes the bytes written to it as base64 text on an inner stream, one group of three bytes at a time.
// After every flush the inner stream holds valid, padded base64: a partial group is written with its
// padding and the position is set back, so the complete group later overwrites it in place.
// That needs an inner stream whose position can be read and set; whole groups never touch it.

#include <cstdint>
#include <memory>
#include <span>

#include "host/Stream.h"

namespace host {

class Base64Writer {
  public:
    /// Throws lang::ArgumentNullException for a null output.
    explicit Base64Writer(std::shared_ptr<Stream> output, bool autoDisposeBaseStream = false);
    /// Disposes the writer if that was not done yet; a failure then is logged, not thrown.
    ~Base64Writer();
    Base64Writer(const Base64Writer&) = delete;
    Base64Writer& operator=(const Base64Writer&) = delete;

    Stream& BaseStream() const { return *baseStream_; }
    /// Whether disposing the writer disposes the inner stream.
    bool AutoDisposeBaseStream() const { return autoDisposeBaseStream_; }

    /// Takes one byte into the current group; a completed group is written at once.
    void Write(uint8_t value);
    /// Writes buffer[offset .. offset + count) byte by byte; a count of zero or less writes nothing.
    /// Throws lang::ArgumentException when the range leaves the buffer.
    void Write(std::span<const uint8_t> buffer, int offset, int count);
    /// Writes the pending group, padded when partial. Does nothing when nothing was written since the last
    /// flush.
    void Flush();
    /// Once only: flushes, then disposes the inner stream when AutoDisposeBaseStream.
    void Dispose();

  private:
    void WriteCharacters(int characterCount);

    std::shared_ptr<Stream> baseStream_;
    bool autoDisposeBaseStream_;
    uint32_t buffer_ = 0;  ///< pending bytes: the first in bits 16..23, the second 8..15, the third 0..7
    int bufferIndex_ = 0;  ///< bytes taken into the current group, 0..3
    bool isDisposed_ = false;
    bool isFlushed_ = true;
};

}  // namespace host
