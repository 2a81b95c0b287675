#pragma once
// Path helpers of the asset links and file readers: streaming-asset file names, extensions, the prefixes
// of the platform's URL-based file reader, separator normalisation and a search for a file or folder by a
// partial path below the application's data directory. The directory separator is '/'.

#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

enum class PathPatternType : int32_t { File = 1, Directory = 2 };

class PathUtils {
  public:
    static constexpr std::string_view CSV_EXTENSION = "csv";
    static constexpr std::string_view PNG_EXTENSION = "png";
    static constexpr std::string_view CAF_EXTENSION = "caf";
    static constexpr char CHAR_DOT = '.';
    static constexpr std::string_view WWW_FILE_PREFIX = "file://";
    static constexpr std::string_view WWW_JAR_PREFIX = "jar:";
    static constexpr std::string_view FORMAT_PATH_ADDITION = "{0}{1}";
    static constexpr std::string_view FORMAT_PATH_EXTENSION = "{0}.{1}";
    static constexpr std::string_view FORMAT_PATH_BASHSHELL = "\"{0}\"";
    static constexpr std::string_view PATH_SEPARATORS = "/\\";

    /// The streaming-assets directory.
    static std::string GetDataRoot();
    /// The streaming-assets directory combined with the name, plus "." + extension when one is given.
    static std::string GetStreamingAssetsFile(std::string_view fileName, const char* extension);
    static std::string GetStreamingAssetsCsv(std::string_view name);
    static std::string GetStreamingAssetsPng(std::string_view name);
    static std::string GetStreamingAssetsCaf(std::string_view name);

    /// Path combine: a rooted component replaces the path.
    static std::string AppendPathComponent(std::string_view path, std::string_view component);
    static std::string AppendPathExtension(std::string_view path, std::string_view extension);
    /// Unchanged when "file://" occurs anywhere in it.
    static std::string AppendWwwFilePrefix(std::string_view path);
    /// Unchanged when "jar:" occurs anywhere in it.
    static std::string AppendWwwJarPrefix(std::string_view path);
    /// The text before the last separator at or before the second-to-last character, when that separator is
    /// not the first character; else the empty string ("a/b/" gives "a").
    static std::string RemoveLastPathComponent(std::string_view path);
    /// The same rule with the last dot, searched in the whole path: "dir.old/file" gives "dir", a path
    /// without a dot gives the empty string.
    static std::string RemovePathExtension(std::string_view path);
    /// The text in double quotes.
    static std::string ShellString(std::string_view text);
    /// The non-empty pieces between '/' and '\' joined by '/'.
    static std::string ValidatePathSeparators(std::string_view path);

    /// The first file or directory below the data directory whose name matches the pattern's last piece
    /// ('*' and '?' wildcards) and whose parents match the pieces before it; the empty string when none
    /// does. Several matches: a warning, and the first in path order.
    static std::string FindPathByPattern(std::string_view pattern, PathPatternType type);
    /// Whether the directory's own name and its parents' names, from the last piece of the pattern backwards,
    /// equal the pattern's pieces exactly. An empty pattern matches.
    static bool IsDirectoryInDirectoriesPattern(std::string_view directory, std::string_view pattern);
};

}  // namespace framework
