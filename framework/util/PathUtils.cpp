/*
 * Builds and takes apart '/'-separated path strings and searches the asset root for a partial
 * path. The joining and trimming helpers work on text alone. FindPathByPattern combines them with
 * a walk of the disk: it normalises the pattern, splits off the last piece, and tests each entry's
 * name with Matches and its parents with IsDirectoryInDirectoriesPattern.
 */
#include "framework/util/PathUtils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "framework/services/AssetSource.h"
#include "framework/util/CustomDebug.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

bool IsSeparator(char c) {
    return PathUtils::PATH_SEPARATORS.find(c) != std::string_view::npos;
}

// Empty pieces are kept: "a//b" gives "a", "" and "b", and empty text gives one empty piece, so
// the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

/// '*' any run of characters, '?' one character, anything else itself.
bool Matches(std::string_view name, std::string_view pattern) {
    // star is the position of the last '*' met, resume the name position where its run currently
    // ends. On a mismatch the run grows by one character and matching restarts after the star:
    // "*b" against "abcb" first takes the early b, fails at c, then grows the run to "abc" and
    // matches.
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

/// The text before the last `mark` at or before the second-to-last character, when that is not the first.
std::string BeforeLast(std::string_view path, char mark) {
    // Texts of 0 or 1 characters leave here, since size() - 2 would wrap around below.
    if (path.size() <= 1) return {};
    size_t at = path.rfind(mark, path.size() - 2);
    if (at == std::string_view::npos || at < 1) return {};
    return std::string(path.substr(0, at));
}

}  // namespace

std::string PathUtils::GetDataRoot() {
    return (AssetSource::Root() / "StreamingAssets").generic_string();
}

std::string PathUtils::GetStreamingAssetsFile(std::string_view fileName, const char* extension) {
    std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extension ? AppendPathExtension(path, extension) : path;
}

std::string PathUtils::GetStreamingAssetsCsv(std::string_view name) {
    // The temporary string supplies the null-terminated text that a string_view does not promise;
    // it lives until the call returns.
    return GetStreamingAssetsFile(name, std::string(CSV_EXTENSION).c_str());
}
std::string PathUtils::GetStreamingAssetsPng(std::string_view name) {
    return GetStreamingAssetsFile(name, std::string(PNG_EXTENSION).c_str());
}
std::string PathUtils::GetStreamingAssetsCaf(std::string_view name) {
    return GetStreamingAssetsFile(name, std::string(CAF_EXTENSION).c_str());
}

std::string PathUtils::AppendPathComponent(std::string_view path, std::string_view component) {
    // Tested before the empty cases; only a leading '/' counts as rooted.
    if (!component.empty() && component.front() == '/') return std::string(component);
    if (path.empty()) return std::string(component);
    if (component.empty()) return std::string(path);
    std::string joined(path);
    // Either separator at the end is enough: "a" and "b" give "a/b", while "a/" and "b" give the
    // same.
    if (!IsSeparator(joined.back())) joined += '/';
    return joined + std::string(component);
}

// The dot is added here, so pass the extension without one.
std::string PathUtils::AppendPathExtension(std::string_view path, std::string_view extension) {
    return std::string(path) + CHAR_DOT + std::string(extension);
}

std::string PathUtils::AppendWwwFilePrefix(std::string_view path) {
    if (path.find(WWW_FILE_PREFIX) != std::string_view::npos) return std::string(path);
    return std::string(WWW_FILE_PREFIX) + std::string(path);
}

std::string PathUtils::AppendWwwJarPrefix(std::string_view path) {
    if (path.find(WWW_JAR_PREFIX) != std::string_view::npos) return std::string(path);
    return std::string(WWW_JAR_PREFIX) + std::string(path);
}

std::string PathUtils::RemoveLastPathComponent(std::string_view path) {
    return BeforeLast(path, '/');
}

std::string PathUtils::RemovePathExtension(std::string_view path) {
    return BeforeLast(path, CHAR_DOT);
}

std::string PathUtils::ShellString(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    return quoted.append(1, '"').append(text).append(1, '"');
}

std::string PathUtils::ValidatePathSeparators(std::string_view path) {
    std::string result;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        // Empty runs are skipped, so leading, trailing and doubled separators vanish: "/a//b/"
        // gives "a/b".
        if (end > start) {
            if (!result.empty()) result += '/';
            result.append(path.substr(start, end - start));
        }
        // At the end of the text this is size() + 1, which ends the loop.
        start = end + 1;
    }
    return result;
}

bool PathUtils::IsDirectoryInDirectoriesPattern(std::string_view directory, std::string_view pattern) {
    if (pattern.empty()) return true;
    fs::path current(directory);
    if (!current.has_filename()) current = current.parent_path();  // "a/b/" names b
    std::vector<std::string> pieces = Split(pattern, '/');
    // Compares from the deepest name upwards and stops when the pattern runs out: "/x/a/b" matches
    // "a/b". Above the top directory the name is empty, so a pattern longer than the path fails.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        std::string name = current.filename().string();
        if (name.empty() || name != *piece) return false;
        current = current.parent_path();
    }
    return true;
}

std::string PathUtils::FindPathByPattern(std::string_view pattern, PathPatternType type) {
    std::string normalized = ValidatePathSeparators(pattern);  // also drops separators at both ends
    if (normalized.empty()) return {};
    if (type != PathPatternType::File && type != PathPatternType::Directory) {
        CustomDebug::LogWarning("Unknown path pattern type!");
        return {};
    }
    const std::string last = Split(normalized, '/').back();
    // Empty for a one-piece pattern, which then accepts any parent directory.
    const std::string directoryPart = RemoveLastPathComponent(normalized);
    std::vector<std::string> found;
    std::error_code ec;
    // With ec passed in, a failing step ends the walk instead of throwing, and matches found so
    // far still count.
    for (fs::recursive_directory_iterator it(AssetSource::Root(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (!Matches(p.filename().string(), last)) continue;
        if (type == PathPatternType::Directory) {
            if (it->is_directory(ec) && IsDirectoryInDirectoriesPattern(p.generic_string(), normalized))
                found.push_back(p.generic_string());
        } else if (it->is_regular_file(ec) &&
                   IsDirectoryInDirectoriesPattern(p.parent_path().generic_string(), directoryPart)) {
            found.push_back(p.generic_string());
        }
    }
    if (found.empty()) return {};
    std::sort(found.begin(), found.end());  // the file system lists in no fixed order
    if (found.size() > 1)
        CustomDebug::LogWarning("Found multiple paths with pattern: " + std::string(pattern) +
                                ". It may leads to inconsistent results!");
    return found.front();
}

}  // namespace framework
