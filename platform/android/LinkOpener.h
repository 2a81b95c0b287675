#pragma once
// The device's handler for links, as this desktop has it: the desktop's opener program ("xdg-open")
// started with the address as its one argument, directly, never through a shell, so nothing in an
// address can become a command. Only http and https addresses with a host are opened; anything else
// (other schemes, white space or control characters, no host) is refused and logged.
//
// Tests install a launcher that records the argument list instead of starting the program.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace android {

class LinkOpener {
  public:
    /// Starts a program with the argument list (argv[0] is the program); true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr const char* LogCategory = "LinkOpener";
    /// The program that opens links on this desktop.
    static constexpr const char* OpenerProgram = "xdg-open";

    /// Whether `url` is an http or https address (scheme in any letter case) with a host and without
    /// white space or control characters.
    static bool IsOpenable(std::string_view url);
    /// Hands `url` to the launcher as {OpenerProgram, url}. False, with a warning in the log, when the
    /// address is refused or the program did not start. Safe from any thread.
    static bool Open(std::string_view url);

    /// Replaces the launcher (an empty one restores Spawn) and returns the one before.
    static Launcher SetLauncher(Launcher launcher);

    /// Starts argv[0], looked up on the PATH, with `argv` as its arguments and without a shell; does
    /// not wait for it (its exit is collected in the background). False when it could not be started
    /// or `argv` is empty.
    static bool Spawn(const std::vector<std::string>& argv);
};

}  // namespace android
