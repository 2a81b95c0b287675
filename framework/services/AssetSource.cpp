#include "framework/services/AssetSource.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/services/JsonFields.h"
#include "platform/engine/Application.h"
#include "platform/lang/Log.h"

namespace framework {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        lang::Log::Error("assets", path.generic_string() + ": cannot be opened");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::filesystem::path AssetSource::Root() {
    return engine::Application::IsPlaying() ? std::filesystem::path(engine::Application::AssetsPath())
                                            : std::filesystem::path("assets");
}

std::filesystem::path AssetSource::SettingsPath(std::string_view name) {
    return Root() / "Settings" / (std::string(name) + ".json");
}

lang::ObjectPtr AssetSource::LoadSettings(const lang::Type& type, std::string_view name) {
    const std::filesystem::path path = SettingsPath(name);
    std::optional<std::string> text = ReadFile(path);
    if (!text) return {};
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        lang::Log::Error("assets", path.generic_string() + ": not valid JSON");
        return {};
    }
    lang::ObjectPtr object = type.CreateInstance();
    try {
        detail::ReadJsonValue(json, object.Get(), *object.PointerType());
    } catch (const detail::JsonFieldError& e) {
        lang::Log::Error("assets", path.generic_string() + ": " +
                                       (e.Field().empty() ? std::string() : "field '" + e.Field() + "': ") + e.what());
        return {};
    }
    return object;
}

std::optional<std::string> AssetSource::LoadText(std::string_view path) {
    for (const char* extension : {".txt", ".json"})
        if (auto text = ReadFile(Root() / (std::string(path) + extension))) return text;
    return std::nullopt;
}

}  // namespace framework
