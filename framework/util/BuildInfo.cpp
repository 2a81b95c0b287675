/*
 * Loads a JSON text resource on first use and keeps its string entries in one cached dictionary. A
 * mutex guards both filling and resetting that cache. GetInfoByKey goes through
 * BuildInfoDictionary, so whichever is called first does the load.
 */
#include "framework/util/BuildInfo.h"

#include <memory>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "framework/services/AssetSource.h"
#include "framework/util/StaticState.h"
#include "platform/lang/Log.h"

namespace framework {
namespace {

using Dictionary = std::map<std::string, std::string, std::less<>>;

std::mutex g_mutex;
std::optional<Dictionary> g_dictionary;

void ResetDictionary() {
    std::lock_guard lock(g_mutex);
    g_dictionary.reset();
}

Dictionary Read() {
    Dictionary values;
    std::optional<std::string> text = AssetSource::LoadText(BuildInfo::BuildInfoFileResourcePath);
    if (!text) return values;
    // Exceptions are off here: malformed text gives a discarded value, for which is_object is
    // false, so bad syntax and a wrong top-level type share one branch.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        lang::Log::Error("assets", std::string(BuildInfo::BuildInfoFileResourcePath) +
                                       ": the build description is not a JSON object; it is ignored");
        return values;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else
            lang::Log::Warning("assets", std::string(BuildInfo::BuildInfoFileResourcePath) + ": '" + key +
                                             "' is not text; it is ignored");
    }
    return values;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& BuildInfo::BuildInfoDictionary() {
    std::lock_guard lock(g_mutex);
    // An empty result is cached too, so a missing resource is not looked up again until
    // ResetDictionary runs. The returned reference points into the cache and must not be kept
    // across that reset.
    if (!g_dictionary) {
        StaticState::Register(&ResetDictionary);
        g_dictionary = Read();
    }
    return *g_dictionary;
}

std::string BuildInfo::GetInfoByKey(std::string_view key) {
    const auto& values = BuildInfoDictionary();
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

}  // namespace framework
