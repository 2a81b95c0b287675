/*
 * Turns resource names into files under Root and reads them as settings objects or plain text.
 * LoadSettings adds the folder and hands over to LoadSettingsAt, which reads the file, parses it,
 * creates the object and fills its fields, giving up at the first step that fails. What the field
 * reader reports is put into words by Describe before it is logged.
 */
#include "framework/services/AssetSource.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/device/Application.h"
#include "platform/engine/resources/JsonFieldReader.h"
#include "platform/lang/Log.h"

namespace framework {
namespace {

// An empty file gives an empty string, not nullopt, so LoadSettingsAt reports it as invalid JSON
// instead of treating it as missing.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    // With the error code, a path that cannot be examined gives false instead of throwing, so it
    // counts as missing, as a directory does.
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

// Settings assets name a derived class with "__type", which any object may carry; integer fields take whole
// numbers written as 3.0, and enum numbers are stored as written, as these files have always been read.
engine::JsonFieldOptions SettingsOptions() {
    engine::JsonFieldOptions options;
    options.typeTag = "__type";
    options.tagInEveryRecord = true;
    options.skipCallerKeys = false;
    options.wholeFloatsAsIntegers = true;
    options.checkEnumNumbers = false;
    return options;
}

using Form = engine::JsonFieldProblem::Form;

std::string FormText(const engine::JsonFieldProblem& p) {
    switch (p.expected) {
        case Form::Boolean:
            return "a boolean";
        case Form::Integer:
            return "an integer";
        case Form::Number:
            return "a number";
        case Form::String:
            return "text";
        case Form::EnumMember:
            return "a member name of " + p.type->FullName();
        case Form::Record:
        case Form::Map:
        case Form::Fields:
            return "an object";
        case Form::Sequence:
            return "a list";
        case Form::HandleObject:
            return "an object or null";
        case Form::TypeName:
            return "a class name";
        default:
            return p.ExpectedText();
    }
}

std::string KindOf(nlohmann::json::value_t t) {
    switch (t) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::string:
            return "text";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        // The parser stores 7 as unsigned and -7 as signed, so both share one wording; 7.0 is a
        // float and reads "a number".
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}

// The settings assets' own words where they differ from the engine's; the engine's elsewhere.
std::string Describe(const engine::JsonFieldProblem& p) {
    using Kind = engine::JsonFieldProblem::Kind;
    std::string text;
    switch (p.kind) {
        case Kind::WrongForm:
            text = "expected " + FormText(p) + ", found " + KindOf(p.got);
            break;
        case Kind::OutOfRange:
            text = std::string(p.type->Kind() == lang::TypeKind::Floating ? "the number " : "the integer ") +
                   p.text + " is out of range";
            break;
        case Kind::UnknownField:
            text = p.type->FullName() + " has no field '" + p.text + "'";
            break;
        default:
            text = p.Text();
            break;
    }
    const std::string where = p.Where();
    // Text found where the integer field at "speed" was expected gives "field 'speed': expected an
    // integer, found text". With no location, the message stands alone.
    return where.empty() ? text : "field '" + where + "': " + text;
}

}  // namespace

// Worked out on each call, so the root changes when an engine starts or stops; the fallback is
// relative to the working directory.
std::filesystem::path AssetSource::Root() {
    return engine::Application::IsPlaying() ? std::filesystem::path(engine::Application::AssetsPath())
                                            : std::filesystem::path("assets");
}

// LoadSettings does not call this but builds the same path itself, so a change to the folder or
// extension must be made in both.
std::filesystem::path AssetSource::SettingsPath(std::string_view name) {
    return Root() / "Settings" / (std::string(name) + ".json");
}

lang::ObjectPtr AssetSource::LoadSettings(const lang::Type& type, std::string_view name) {
    return LoadSettingsAt(type, "Settings/" + std::string(name));
}

lang::ObjectPtr AssetSource::LoadSettingsAt(const lang::Type& type, std::string_view resourcePath) {
    const std::filesystem::path path = Root() / (std::string(resourcePath) + ".json");
    std::optional<std::string> text = ReadFile(path);
    if (!text) return {};
    // The last argument turns exceptions off: bad input comes back as a discarded value, tested
    // next.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        lang::Log::Error("assets", path.generic_string() + ": not valid JSON");
        return {};
    }
    lang::ObjectPtr object = type.CreateInstance();
    engine::JsonFieldReader reader(nullptr, nullptr, SettingsOptions());
    // On failure the new object is dropped, so a caller never receives one that is only partly
    // filled.
    if (!reader.ReadFields(json, *object.PointerType(), object.Get())) {
        lang::Log::Error("assets", path.generic_string() + ": " + Describe(reader.Problem()));
        return {};
    }
    return object;
}

std::optional<std::string> AssetSource::LoadText(std::string_view path) {
    // The order decides when both files exist: "notes" gives notes.txt before notes.json. A .txt
    // that cannot be opened is logged, and the .json is still tried.
    for (const char* extension : {".txt", ".json"})
        if (auto text = ReadFile(Root() / (std::string(path) + extension))) return text;
    return std::nullopt;
}

}  // namespace framework
