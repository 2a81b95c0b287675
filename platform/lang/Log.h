#pragma once
// The platform log: the application's log, on in every build.
// One process-wide sink; the host may redirect it, tests capture it with LogCapture.
// Safe to call from any thread.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// Name of a level as printed ("Debug", "Info", "Warning", "Error").
const char* LogLevelName(LogLevel level);

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string category;  ///< area that wrote it ("engine", "Scheduler", ...)
    std::string message;
};

class Log {
  public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Write(LogLevel level, std::string_view category, std::string_view message);
    static void Debug(std::string_view category, std::string_view message) {
        Write(LogLevel::Debug, category, message);
    }
    static void Info(std::string_view category, std::string_view message) {
        Write(LogLevel::Info, category, message);
    }
    static void Warning(std::string_view category, std::string_view message) {
        Write(LogLevel::Warning, category, message);
    }
    static void Error(std::string_view category, std::string_view message) {
        Write(LogLevel::Error, category, message);
    }

    /// Replaces the sink (nullptr restores the default, which prints to stderr). Returns the old one.
    static Sink SetSink(Sink sink);
    /// Records below this level are dropped before reaching the sink or any capture.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    /// Per-category minimum, so one area can be turned up or down.
    static void SetCategoryLevel(std::string_view category, LogLevel level);

  private:
    friend class LogCapture;
};

/// Collects every record written while it lives (on any thread). Captures nest; records still reach the sink
/// unless `silent` is set.
class LogCapture {
  public:
    explicit LogCapture(bool silent = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    /// Messages only, in order.
    std::vector<std::string> Messages() const;
    /// True when some message contains `text`.
    bool Contains(std::string_view text) const;
    /// How many messages contain `text`.
    size_t Count(std::string_view text) const;
    void Clear();

    // Called by Log.
    void Add(const LogRecord& record);
    bool Silent() const { return silent_; }

  private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
    bool silent_;
};

}  // namespace lang
