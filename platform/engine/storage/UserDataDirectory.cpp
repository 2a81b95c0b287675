/*
 * Works out which folder holds a user's files and creates it on request. A directory that was set
 * wins; otherwise the path is derived again from the environment and the password database at each
 * call and never stored. The set path is the one piece of shared state, and a single mutex guards
 * it.
 */
#include "platform/engine/storage/UserDataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/lang/Log.h"

namespace engine {
namespace {

std::mutex& DirectoryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& SetDirectory() {
    static std::filesystem::path directory;
    return directory;
}

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// HOME may be unset under some service managers; the password database still knows the home.
std::string HomeFromPasswordDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system names no limit, hence the fallback size. The strings in
    // entry point into this buffer, so pw_dir has to be copied out before the function returns.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr)
        return {};
    return IsAbsolute(result->pw_dir) ? std::string(result->pw_dir) : std::string();
}

}  // namespace

std::filesystem::path UserDataDirectory::Get() {
    {
        std::lock_guard lock(DirectoryMutex());
        // The return value is copied while the lock is held, so a Set on another thread cannot
        // change the path during the copy.
        if (!SetDirectory().empty()) return SetDirectory();
    }
    return Default();
}

void UserDataDirectory::Set(std::filesystem::path directory) {
    std::lock_guard lock(DirectoryMutex());
    SetDirectory() = std::move(directory);
}

std::filesystem::path UserDataDirectory::Default() {
    const char* home = std::getenv("HOME");
    std::string fromPasswd;
    if (!IsAbsolute(home)) {
        fromPasswd = HomeFromPasswordDatabase();
        // home may now point into fromPasswd, which is declared outside this block so that it
        // lives until DefaultFor has read it.
        home = fromPasswd.empty() ? nullptr : fromPasswd.c_str();
    }
    return DefaultFor(std::getenv("XDG_DATA_HOME"), home);
}

std::filesystem::path UserDataDirectory::DefaultFor(const char* xdgDataHome, const char* home) {
    // With xdgDataHome "/data" the result is /data/arena-shooter; with the relative "data" and
    // home "/home/u" it is /home/u/.local/share/arena-shooter.
    if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / FolderName;
    if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / FolderName;
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    return (ec ? std::filesystem::path("/tmp") : temp) / FolderName;
}

bool UserDataDirectory::Create(const std::filesystem::path& directory) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (!ec && std::filesystem::is_directory(directory, ec)) return true;
    lang::Log::Error("UserDataDirectory",
                     "The data directory " + directory.string() + " could not be created: " +
                         (ec ? ec.message() : std::string("a file of that name is in the way")));
    return false;
}

std::filesystem::path UserDataDirectory::CreateAndGet() {
    std::filesystem::path directory = Get();
    return Create(directory) ? directory : std::filesystem::path();
}

}  // namespace engine
