/*
 * Reads a whole file into memory during construction and keeps either its bytes or an error text.
 */
#include "framework/assets/StreamingFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace framework {

StreamingFile::StreamingFile(std::string url) : url_(std::move(url)) {
    std::string_view path = url_;
    for (std::string_view scheme : {std::string_view("jar:"), std::string_view("file://")})
        if (path.starts_with(scheme)) path.remove_prefix(scheme.size());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec)) {
        error_ = "file not found: " + std::string(path);
        return;
    }
    std::ifstream in{std::filesystem::path(path), std::ios::binary};
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        error_ = "cannot read " + std::string(path);
        return;
    }
    bytes_ = text.str();
}

std::string_view StreamingFile::Text() const {
    std::string_view text = bytes_;
    // Bytes keeps the mark; the returned view points into this object and must not outlive it.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

}  // namespace framework
