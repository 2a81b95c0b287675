#pragma once
// What the vendor stand-ins would have sent: every call that would leave the device is appended as one
// JSON line to "<user data dir>/outbox/<vendor>.jsonl":
//
//     {"time":"2026-01-01T12:00:00.000Z","call":"logEvent","args":["level_up",{"level":3}]}
//
// "time" is the clock's UTC time of the call (lang::Clock, so a pinned clock gives the same lines), "call"
// the vendor's operation and "args" its arguments in order. A player or a test reads exactly what a phone
// would have sent. Lines from several threads never interleave: appends are serialised, and each line is
// written and flushed whole. A directory that cannot be made or a file that cannot be written drops the
// line and is logged once per vendor (category "Outbox").

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/lang/DateTime.h"

namespace sdk {

/// One JSON value of an outbox line: null, a boolean, a number, a text, an array or an object whose
/// members keep the order they were given in.
class OutboxValue {
  public:
    using Array = std::vector<OutboxValue>;
    using Object = std::vector<std::pair<std::string, OutboxValue>>;

    OutboxValue() = default;  ///< null
    OutboxValue(std::nullptr_t) {}
    OutboxValue(bool value) : value_(value) {}
    OutboxValue(int32_t value) : value_(int64_t{value}) {}
    OutboxValue(int64_t value) : value_(value) {}
    /// Written as the float's shortest text (0.1f as 0.1, not as its double expansion).
    OutboxValue(float value);
    OutboxValue(double value) : value_(value) {}
    OutboxValue(std::string value) : value_(std::move(value)) {}
    OutboxValue(std::string_view value) : value_(std::string(value)) {}
    OutboxValue(const char* value) : value_(std::string(value)) {}
    /// None gives null.
    OutboxValue(const std::optional<std::string>& value);

    static OutboxValue MakeArray(Array items);
    static OutboxValue MakeObject(Object members);
    /// An array of texts, each null when it has none.
    static OutboxValue Texts(const std::vector<std::optional<std::string>>& texts);

    /// Compact JSON text.
    std::string ToJson() const;

  private:
    friend struct OutboxJson;
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

class Outbox {
  public:
    /// The folder inside the user data directory.
    static constexpr std::string_view FolderName = "outbox";
    static constexpr const char* LogCategory = "Outbox";

    /// "<user data dir>/outbox/<vendor>.jsonl".
    static std::filesystem::path PathOf(std::string_view vendor);
    /// Appends the line of one call. Any thread.
    static void Append(std::string_view vendor, std::string_view call, std::vector<OutboxValue> args);
    /// The same for a call made at `time` (a buffered report sent later), a UTC time.
    static void Append(std::string_view vendor, std::string_view call, std::vector<OutboxValue> args,
                       lang::DateTime time);
    /// The vendor's lines so far, in order (none when the file does not exist).
    static std::vector<std::string> ReadLines(std::string_view vendor);
    /// A secret as the outbox shows it: "****" and its last four characters; as many stars as it has
    /// characters when it has four or fewer.
    static std::string Mask(std::string_view secret);
};

}  // namespace sdk
