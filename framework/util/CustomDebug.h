#pragma once
// The one logging entry point of the framework and the game. Writes to the platform log only in a debug
// build (GAME_DEBUG_BUILD, fixed when the build is configured); a release build writes nothing through it.
// Callers build their texts before the call, so only the writing is skipped.

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"

namespace framework {

class CustomDebug {
  public:
    /// Whether this is a debug build.
    static constexpr bool Enable() { return GAME_DEBUG_BUILD != 0; }

    /// Writes the text form of `message` (numbers invariant, objects through their ToString).
    template <class T>
    static void Log(const T& message) {
        Write(lang::LogLevel::Info, message);
    }
    template <class T>
    static void LogWarning(const T& message) {
        Write(lang::LogLevel::Warning, message);
    }
    template <class T>
    static void LogError(const T& message) {
        Write(lang::LogLevel::Error, message);
    }

    /// The same, naming the scene object the message concerns (it is not part of the text).
    template <class T, class Context>
    static void Log(const T& message, const Context&) {
        Log(message);
    }
    template <class T, class Context>
    static void LogWarning(const T& message, const Context&) {
        LogWarning(message);
    }
    template <class T, class Context>
    static void LogError(const T& message, const Context&) {
        LogError(message);
    }

    /// Composite format text ("{0}") with its arguments; a bad format throws lang::FormatException.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if constexpr (Enable()) WriteText(lang::LogLevel::Info, lang::Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if constexpr (Enable()) WriteText(lang::LogLevel::Warning, lang::Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if constexpr (Enable()) WriteText(lang::LogLevel::Error, lang::Format(format, args...));
    }

    /// The platform-log category every CustomDebug line carries.
    static constexpr std::string_view Category = "CustomDebug";

  private:
    template <class T>
    static void Write(lang::LogLevel level, const T& message) {
        if constexpr (Enable()) {
            if constexpr (std::is_convertible_v<const T&, std::string_view>)
                WriteText(level, std::string(std::string_view(message)));
            else
                WriteText(level, lang::Format("{0}", message));
        }
    }
    static void WriteText(lang::LogLevel level, const std::string& text) {
        lang::Log::Write(level, Category, text);
    }
};

}  // namespace framework
