/*
 * Turns vendor calls into JSON lines and appends them to one file per vendor, with a reader for
 * the same files. An OutboxValue tree is converted recursively by OutboxJson, and both Append and
 * ToJson dump the result. Append builds its text first, then takes appendMutex to create the
 * folder, write and flush; ReadLines takes the same mutex, so within this process it does not see
 * half a line. Failures go to the log rather than to the caller.
 */
#include "platform/sdk/outbox/Outbox.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Log.h"

namespace sdk {

struct OutboxJson {
    static nlohmann::ordered_json Of(const OutboxValue& value) {
        return std::visit(
            [](const auto& v) -> nlohmann::ordered_json {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                    return nullptr;
                } else if constexpr (std::is_same_v<V, OutboxValue::Array>) {
                    nlohmann::ordered_json array = nlohmann::ordered_json::array();
                    for (const OutboxValue& item : v) array.push_back(Of(item));
                    return array;
                } else if constexpr (std::is_same_v<V, OutboxValue::Object>) {
                    nlohmann::ordered_json object = nlohmann::ordered_json::object();
                    // Assigning by name means a repeated member keeps its first position but takes
                    // the last value.
                    for (const auto& [name, member] : v) object[name] = Of(member);
                    return object;
                } else {
                    return v;
                }
            },
            value.value_);
    }
};

namespace {

std::mutex appendMutex;
// Guarded by appendMutex: ReportFailureOnce takes no lock itself and must be called with it held.
std::set<std::string, std::less<>> reportedVendors;  ///< vendors whose failure was logged

void ReportFailureOnce(std::string_view vendor, const std::string& cause) {
    if (!reportedVendors.emplace(vendor).second) return;
    lang::Log::Warning(Outbox::LogCategory, "Cannot write the outbox of " + std::string(vendor) + ": " +
                                                cause + "; lines are dropped");
}

}  // namespace

OutboxValue::OutboxValue(float value) {
    // The float's shortest text read back as a double keeps the digits a reader expects.
    char text[32];
    // to_chars writes no terminator, so the text ends at result.ptr. For 0.1f it is "0.1", which
    // reads back as the double 0.1; a plain cast would print as 0.10000000149011612.
    auto result = std::to_chars(text, text + sizeof text, value);
    value_ = std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

OutboxValue::OutboxValue(const std::optional<std::string>& value) {
    // Without a text the variant stays at monostate, which is written as null; an empty text stays
    // "".
    if (value) value_ = *value;
}

OutboxValue OutboxValue::MakeArray(Array items) {
    OutboxValue v;
    v.value_ = std::move(items);
    return v;
}

OutboxValue OutboxValue::MakeObject(Object members) {
    OutboxValue v;
    v.value_ = std::move(members);
    return v;
}

OutboxValue OutboxValue::Texts(const std::vector<std::optional<std::string>>& texts) {
    Array items;
    items.reserve(texts.size());
    for (const auto& text : texts) items.emplace_back(text);
    return MakeArray(std::move(items));
}

std::string OutboxValue::ToJson() const {
    // Bytes that are not valid UTF-8 become the replacement character; the default error handler
    // would throw instead.
    return OutboxJson::Of(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::filesystem::path Outbox::PathOf(std::string_view vendor) {
    return engine::UserDataDirectory::Get() / FolderName / (std::string(vendor) + ".jsonl");
}

void Outbox::Append(std::string_view vendor, std::string_view call, std::vector<OutboxValue> args) {
    // The time is taken before the lock, so lines from competing threads may stand slightly out of
    // time order.
    Append(vendor, call, std::move(args), lang::DateTime::UtcNow());
}

void Outbox::Append(std::string_view vendor, std::string_view call, std::vector<OutboxValue> args,
                    lang::DateTime time) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = time.ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
    line["call"] = std::string(call);
    line["args"] = OutboxJson::Of(OutboxValue::MakeArray(std::move(args)));
    // Line breaks inside texts are escaped by the dump, which keeps one call on one line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    const std::filesystem::path path = PathOf(vendor);
    std::lock_guard lock(appendMutex);
    // With an error code a failure is returned instead of thrown, and a folder that already exists
    // is no error.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        ReportFailureOnce(vendor, error.message());
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text << '\n';
    // Buffered output may fail only here, so the flush must precede the check. A failed open also
    // leaves the stream in a failed state and is caught by the same test.
    out.flush();
    if (!out) ReportFailureOnce(vendor, "the file " + path.string() + " cannot be written");
}

std::vector<std::string> Outbox::ReadLines(std::string_view vendor) {
    std::lock_guard lock(appendMutex);
    std::vector<std::string> lines;
    std::ifstream in(PathOf(vendor), std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string Outbox::Mask(std::string_view secret) {
    // Showing the last four of such a short text would reveal it whole. Longer ones get a fixed
    // four stars, so "abcdefgh" gives "****efgh" and its length does not show.
    if (secret.size() <= 4) return std::string(secret.size(), '*');
    return "****" + std::string(secret.substr(secret.size() - 4));
}

}  // namespace sdk
