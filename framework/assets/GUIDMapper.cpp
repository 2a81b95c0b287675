/*
 * Reads a JSON object of identifiers and project paths into one process-wide map and answers
 * lookups from it. Lookups call Parse first, so start-up initialisation only moves the cost
 * forward. The map and the parsed flag belong together: Reset clears both, and the next lookup
 * reads the file again.
 */
#include "framework/assets/GUIDMapper.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/services/AssetSource.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/engine/resources/GuidMap.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"

namespace framework {

void GUIDMapper::RuntimeInitialize() {
    Parse();
}

void GUIDMapper::Parse() {
    if (IsParse()) return;
    StaticState::Register(&Reset);
    // Set before the read, so a missing or invalid file is reported once and not tried again on
    // every lookup; only Reset allows another attempt.
    IsParse() = true;
    const std::filesystem::path path = AssetSource::Root() / engine::GuidMap::kMapFile;
    const auto started = std::chrono::steady_clock::now();

    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, ec) || !in) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + path.generic_string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // is not an object and ends in the error below.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    std::map<std::string, std::string> map;
    bool valid = json.is_object();
    // Entries gather in a local map that is published only when all are texts. {"a": "x", "b": 3}
    // therefore keeps nothing, not even "a".
    if (valid) {
        for (const auto& [guid, projectPath] : json.items()) {
            if (!projectPath.is_string()) {
                valid = false;
                break;
            }
            map.emplace(guid, projectPath.get<std::string>());
        }
    }
    if (!valid) {
        // Every link would resolve to nothing; say so once, in every build, rather than fail later.
        lang::Log::Error(
            "assets", path.generic_string() + ": not a JSON object of asset paths; no asset link resolves");
        return;
    }
    GuidMap() = std::move(map);
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    CustomDebug::Log(lang::Format("GUIDMapper.Parse by : {0:F10} milliseconds for {1}", elapsed,
                                  static_cast<int64_t>(GuidMap().size())));
}

std::string GUIDMapper::GUIDToAssetPath(std::string_view guid) {
    Parse();
    auto found = GuidMap().find(std::string(guid));
    if (found == GuidMap().end()) {
        CustomDebug::Log("GUIDMapper.Log can't find path for Guid : " + std::string(guid));
        return {};
    }
    return found->second;
}

const std::map<std::string, std::string>& GUIDMapper::Map() {
    Parse();
    return GuidMap();
}

std::map<std::string, std::string>& GUIDMapper::GuidMap() {
    static std::map<std::string, std::string> map;
    return map;
}

bool& GUIDMapper::IsParse() {
    static bool parsed = false;
    return parsed;
}

void GUIDMapper::Reset() {
    GuidMap().clear();
    IsParse() = false;
}

}  // namespace framework
