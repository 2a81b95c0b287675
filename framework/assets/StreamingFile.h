#pragma once
// A file of the streaming-assets folder, read by URL ("jar:file://<path>" or a plain path), as the links
// hand it out: its bytes, or the error that stopped the read. Main thread.

#include <string>
#include <string_view>

namespace framework {

class StreamingFile {
  public:
    /// Reads the file now; `Error()` tells whether that failed.
    explicit StreamingFile(std::string url);

    const std::string& Url() const { return url_; }
    /// Empty when the read succeeded.
    const std::string& Error() const { return error_; }
    const std::string& Bytes() const { return bytes_; }
    /// The bytes as text, without a leading byte-order mark.
    std::string_view Text() const;

  private:
    std::string url_;
    std::string error_;
    std::string bytes_;
};

}  // namespace framework
