#pragma once
// A stream that encodes what is written to it as base64 text on an inner stream (Encode), or decodes
// the base64 text of an inner stream as it is read (Decode). It never disposes the inner stream.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "host/Base64Reader.h"
#include "host/Base64Writer.h"
#include "host/Stream.h"

namespace host {

enum class Base64StreamMode { Encode = 0, Decode = 1 };

class Base64Stream final : public Stream {
  public:
    /// Throws lang::ArgumentNullException for a null stream, lang::NotImplementedException for another mode.
    Base64Stream(std::shared_ptr<Stream> baseStream, Base64StreamMode mode);
    /// Disposes the stream if that was not done yet; a failure then is logged, not thrown.
    ~Base64Stream() override;
    Base64Stream(const Base64Stream&) = delete;
    Base64Stream& operator=(const Base64Stream&) = delete;

    Base64StreamMode Mode() const { return mode_; }

    /// Decode mode over a readable stream.
    bool CanRead() const override;
    /// Encode mode over a writable stream.
    bool CanWrite() const override;
    bool CanSeek() const override { return false; }

    // Not supported: throw lang::NotSupportedException.
    int64_t Length() const override;
    int64_t Position() const override;
    void SetPosition(int64_t position) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    void SetLength(int64_t length) override;

    /// Decode mode only; an Encode stream throws lang::NotSupportedException.
    int ReadByte() override;
    int Read(std::span<uint8_t> buffer, int offset, int count) override;
    /// Encode mode only; a Decode stream throws lang::NotSupportedException.
    void WriteByte(uint8_t value) override;
    void Write(std::span<const uint8_t> buffer, int offset, int count) override;
    /// Writes the pending group (padded when partial) in Encode mode, then flushes the inner stream.
    void Flush() override;
    /// Once only: disposes the reader or writer, which writes a pending partial group with its padding.
    void Dispose() override;

  private:
    Base64Reader& Reader();
    Base64Writer& Writer();

    std::shared_ptr<Stream> baseStream_;
    Base64StreamMode mode_;
    std::optional<Base64Reader> reader_;  ///< Decode mode only
    std::optional<Base64Writer> writer_;  ///< Encode mode only
    bool isDisposed_ = false;
};

}  // namespace host
