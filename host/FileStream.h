#pragma once
// A file as a Stream, read-only or write-only, buffered. A stream opened for writing makes its bytes durable
// (fsync) when disposed, so a file that is renamed after its stream closed is complete on disk even after a
// power loss. Failures throw lang::IOException with the file's path and the cause. One thread at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Stream.h"

namespace host {

class FileStream final : public Stream {
  public:
    /// Opens an existing file for reading.
    static std::shared_ptr<FileStream> Open(const std::string& path);
    /// Creates the file, or truncates an existing one, for writing.
    static std::shared_ptr<FileStream> Create(const std::string& path);

    /// Disposes the stream if that was not done yet; a failure then is logged, not thrown.
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    const std::string& Path() const { return path_; }

    bool CanRead() const override { return fd_ >= 0 && !writable_; }
    bool CanWrite() const override { return fd_ >= 0 && writable_; }
    bool CanSeek() const override { return fd_ >= 0; }
    int64_t Length() const override;
    int64_t Position() const override;
    void SetPosition(int64_t position) override { Seek(position, SeekOrigin::Begin); }
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    /// Write-only streams.
    void SetLength(int64_t length) override;
    int ReadByte() override;
    int Read(std::span<uint8_t> buffer, int offset, int count) override;
    void WriteByte(uint8_t value) override;
    void Write(std::span<const uint8_t> buffer, int offset, int count) override;
    /// Hands the buffered bytes to the operating system.
    void Flush() override;
    /// Once only: flushes, syncs a written file to disk, closes. A failed sync throws (the bytes may be
    /// lost).
    void Dispose() override;

  private:
    FileStream(std::string path, int fd, bool writable);
    void RequireOpen() const;
    void RequireReadable() const;
    void RequireWritable() const;
    void FillReadBuffer();
    void DropReadBuffer();
    [[noreturn]] void ThrowErrno(const char* what) const;

    static constexpr size_t BufferSize = 64 * 1024;

    std::string path_;
    int fd_;
    bool writable_;
    std::vector<uint8_t> buffer_;  ///< pending writes, or bytes read ahead
    size_t readPosition_ = 0;      ///< next unread byte of buffer_ (reading)
};

}  // namespace host
