#pragma once
// A growable byte buffer as a Stream: readable, writable and seekable. Its bytes stay readable through
// Bytes() after it is disposed (serializers dispose the streams they write).

#include <cstdint>
#include <vector>

#include "host/Stream.h"

namespace host {

class MemoryStream final : public Stream {
  public:
    MemoryStream() = default;
    /// Over a copy of `bytes`, positioned at the start.
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    bool IsDisposed() const { return disposed_; }

    // After Dispose every operation but Bytes throws lang::ObjectDisposedException.
    bool CanRead() const override { return !disposed_; }
    bool CanWrite() const override { return !disposed_; }
    bool CanSeek() const override { return !disposed_; }
    int64_t Length() const override;
    int64_t Position() const override;
    void SetPosition(int64_t position) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    void SetLength(int64_t length) override;
    int ReadByte() override;
    int Read(std::span<uint8_t> buffer, int offset, int count) override;
    void WriteByte(uint8_t value) override;
    void Write(std::span<const uint8_t> buffer, int offset, int count) override;
    void Flush() override;
    void Dispose() override { disposed_ = true; }

  private:
    void RequireOpen() const;

    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
    bool disposed_ = false;
};

}  // namespace host
