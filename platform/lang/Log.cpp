/*
 * Filters records by level, hands those that pass to the live captures and then to a sink. The
 * levels, the sink and the capture list form one process-wide state behind one mutex, while each
 * capture guards its own records with another. Write takes the state mutex first and a capture's
 * mutex inside it, so code that holds a capture's mutex must not log. The sink runs after the
 * state mutex has been released.
 */
#include "platform/lang/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace lang {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Debug;
    // The transparent comparison lets Write look up a string_view without building a string.
    std::map<std::string, LogLevel, std::less<>> categoryLevels;
    // Not owned: a capture adds itself when constructed and removes itself when destroyed.
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging may happen during static teardown
    return *state;
}

void DefaultSink(const LogRecord& r) {
    std::fprintf(stderr, "[%s] %s: %s\n", LogLevelName(r.level), r.category.c_str(), r.message.c_str());
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view category, std::string_view message) {
    LogState& s = State();
    LogRecord record{level, std::string(category), std::string(message)};
    Sink sink;
    bool forward = true;
    {
        std::lock_guard lock(s.mutex);
        auto it = s.categoryLevels.find(category);
        // A category level replaces the general minimum instead of combining with it. With the
        // minimum at Warning and a category set to Debug, that category's Debug records pass.
        LogLevel min = it != s.categoryLevels.end() ? it->second : s.minimum;
        if (level < min) return;
        for (LogCapture* c : s.captures) {
            c->Add(record);
            // One silent capture is enough to keep the record from the sink; the other captures
            // still receive it.
            if (c->Silent()) forward = false;
        }
        // Copied so that it can be called without the lock: a sink that logs or calls SetSink
        // would otherwise deadlock. A sink that was just replaced may therefore still receive a
        // record already under way.
        sink = s.sink;
    }
    if (!forward) return;
    if (sink)
        sink(record);
    else
        DefaultSink(record);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    std::swap(State().sink, sink);
    return sink;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

void Log::SetCategoryLevel(std::string_view category, LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().categoryLevels[std::string(category)] = level;
}

LogCapture::LogCapture(bool silent) : silent_(silent) {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Taking the state mutex waits for a Write that may be adding to this capture; once the
    // pointer is gone, no later Write reaches it.
    std::lock_guard lock(State().mutex);
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void LogCapture::Add(const LogRecord& record) {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
}

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& r : records_) out.push_back(r.message);
    return out;
}

// Takes no lock itself, because Count locks the same non-recursive mutex.
bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts messages, not occurrences within them. An empty text matches every record.
size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::count_if(records_.begin(), records_.end(),
                         [&](const LogRecord& r) { return r.message.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

}  // namespace lang
