#pragma once
// The per-user data directory: the preference store, the logs and the vendor stand-ins' files live here.
// By default `$XDG_DATA_HOME/arena-shooter`, else `~/.local/share/arena-shooter`; the program's
// `--data-dir DIR` sets it, tests set a temporary one. Safe to call from any thread.

#include <filesystem>
#include <string_view>

namespace engine {

class UserDataDirectory {
  public:
    /// The folder created under the data home.
    static constexpr std::string_view FolderName = "arena-shooter";

    /// The directory in use: the one set, else `Default()`. Does not create it.
    static std::filesystem::path Get();
    /// Uses `directory` from now on; an empty path goes back to the default.
    static void Set(std::filesystem::path directory);

    /// The default for this process's environment (`XDG_DATA_HOME`, `HOME`, then the password database).
    static std::filesystem::path Default();
    /// The default for the given environment values (nullptr when unset). A relative or empty
    /// `xdgDataHome` is ignored, as the XDG rules ask; with no usable home either, the system's
    /// temporary directory is used so the program can still start.
    static std::filesystem::path DefaultFor(const char* xdgDataHome, const char* home);

    /// Creates `directory` and its parents when missing. False when it cannot be made (logged once,
    /// with the cause).
    static bool Create(const std::filesystem::path& directory);
    /// Creates the directory in use when missing and returns it; an empty path when it cannot be made.
    static std::filesystem::path CreateAndGet();
};

}  // namespace engine
