#pragma once
// Where the framework reads its resources: the settings assets (by type name) and text resources, under
// the resources root of the running engine ("assets" when none runs). A settings asset named N is the JSON
// object "Settings/N.json" whose members are the fields of its class, by the names the type registry gives,
// read by the engine's field reader with the options these files use ("__type" names a derived class; see
// docs/ASSETS.md).
//
// Outside-world results: a missing file is an empty answer, silently; a file that does not parse or holds
// a field the class does not have, or a value of the wrong kind, is an empty answer too, with one error in
// the platform log (category "assets") naming the file and the field. Main thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lang/Type.h"

namespace framework {

class AssetSource {
  public:
    /// The resources root.
    static std::filesystem::path Root();
    /// The file a settings asset of that name is read from.
    static std::filesystem::path SettingsPath(std::string_view name);
    /// A new object of `type` (which must have a parameterless constructor) with the fields of the settings
    /// asset `name`; empty when the asset is missing or unreadable.
    static lang::ObjectPtr LoadSettings(const lang::Type& type, std::string_view name);
    /// The same for a settings asset kept at the resource path `path` ("Localisation/Localisation" is the
    /// file
    /// "<root>/Localisation/Localisation.json"); LoadSettings(type, name) is "Settings/<name>".
    static lang::ObjectPtr LoadSettingsAt(const lang::Type& type, std::string_view path);
    /// The text of the resource at `path` (".txt", else ".json"), or nothing when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace framework
