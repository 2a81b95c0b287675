/*
 * Validates a web address and starts an external program to open it. Open first puts the address
 * through IsOpenable, then copies the installed launcher and calls it, or falls back to Spawn when
 * none is installed. Spawn starts the child process and leaves a detached thread to collect its
 * exit. The launcher slot is shared by Open and SetLauncher and is touched only under
 * launcherMutex.
 */
#include "platform/android/LinkOpener.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/lang/Log.h"

extern char** environ;

namespace android {

namespace {

std::mutex launcherMutex;
// Built on first use. The result is a reference to the shared slot, so callers hold launcherMutex
// for as long as they use it.
LinkOpener::Launcher& InstalledLauncher() {
    static LinkOpener::Launcher launcher;
    return launcher;
}

// Folds only `a`, and only ASCII letters, so `b` must already be lower case: "HTTP" matches
// "http", but "http" would not match "HTTP".
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

bool LinkOpener::IsOpenable(std::string_view url) {
    // The unsigned cast lets UTF-8 bytes from 0x80 up pass; as signed chars they would be negative
    // and count as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, schemeEnd);
    if (!EqualsIgnoreCase(scheme, "http") && !EqualsIgnoreCase(scheme, "https")) return false;
    std::string_view authority = url.substr(schemeEnd + 3);
    // Cut before looking for '@', so that one in a path or query is not taken for the end of the
    // user part.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The last '@' ends the user part: "a@b@host" leaves "host".
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        // A bracketed IPv6 host keeps its brackets and drops the port, "[::1]:80" giving "[::1]".
        // Without a closing bracket the host becomes empty and the address is refused.
        host = host.substr(0, host.find(']') == std::string_view::npos ? 0 : host.find(']') + 1);
    } else {
        // "host:8080" gives "host", while ":8080" gives an empty host and is refused.
        host = host.substr(0, host.find(':'));
    }
    return !host.empty();
}

bool LinkOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        lang::Log::Warning(LogCategory, "Refused to open \"" + std::string(url) +
                                            "\": only http and https addresses with a host are opened.");
        return false;
    }
    // Copied under the lock but called after it is released, so a launcher may itself call
    // SetLauncher without deadlocking.
    Launcher launcher;
    {
        std::lock_guard lock(launcherMutex);
        launcher = InstalledLauncher();
    }
    const std::vector<std::string> argv{OpenerProgram, std::string(url)};
    const bool started = launcher ? launcher(argv) : Spawn(argv);
    if (!started) lang::Log::Warning(LogCategory, "Could not start " + argv[0] + " for \"" + argv[1] + "\".");
    return started;
}

LinkOpener::Launcher LinkOpener::SetLauncher(Launcher launcher) {
    std::lock_guard lock(launcherMutex);
    Launcher previous = std::move(InstalledLauncher());
    InstalledLauncher() = std::move(launcher);
    return previous;
}

bool LinkOpener::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow the strings in `argv`, which outlive the spawn call; the list must end
    // with a null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // The error number is the return value, not errno, so that is what the log line below
    // translates.
    const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        lang::Log::Warning(LogCategory, "Cannot start " + argv[0] + ": " + std::strerror(error));
        return false;
    }
    // Collects the exit so no zombie stays behind; nothing waits for the result.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so only EINTR repeats it.
        // The thread holds its own copy of `pid`, as it outlives this call.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace android
