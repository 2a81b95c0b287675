#pragma once
// Private to the resources module: reads and checks a template's JSON (docs/ASSETS.md) into a Template, and
// the rule both the check and the build use to pick what a reference names.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lang {
class Type;
}

namespace engine {
class Template;
}

namespace engine::detail {

/// How deep an asset's JSON may nest, objects and arrays counted. The readers recurse once per level, so
/// deeper text is a load error rather than a stack overflow.
inline constexpr int MaxJsonDepth = 128;

/// Parses an asset's JSON text; false with `problem` set ("not valid JSON: ...", "nests deeper than ...")
/// when it cannot be read.
bool ParseAssetJson(std::string_view text, nlohmann::json& document, std::string& problem);

class TemplateReader {
  public:
    /// The template a .json document describes (parsed by ParseAssetJson, its "$type" "Engine.GameObject"
    /// already checked), its root named `defaultName` unless the document names it. Null with `problem` set
    /// ("object 'Coin/Body', component Game.Mover, field 'speed': expected ...") when anything in it is
    /// wrong.
    static std::shared_ptr<Template> Read(const nlohmann::json& document, const std::string& defaultName,
                                          std::string& problem);
};

/// What a reference to `wanted` names on one object whose components have the registered types `parts`
/// (the Transform first; null for an unregistered one), `named` being the reference's "component" or null:
/// -1 for the game object itself, else the index of the component. Returns false with `problem` set when
/// the object has nothing that fits.
bool PickReferenceTarget(const std::vector<const lang::Type*>& parts, const lang::Type* named,
                         const lang::Type& wanted, std::string_view objectPath, int& index,
                         std::string& problem);

/// The parts of a reference path ("a//b" is "a/b"); "" and "." name the root.
std::vector<std::string_view> SplitObjectPath(std::string_view path);

}  // namespace engine::detail
