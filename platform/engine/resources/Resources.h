#pragma once
// Loading assets from the resources root (EngineSettings::assetsPath; "assets" when no engine runs).
//
// A resource path names a file without its extension, relative to the root, with '/' between folders:
// "Game/Arsenal" is <root>/Game/Arsenal.json (or another extension). For Load<T>(path) the candidates are,
// in this order:
//   1. the loaders modules registered (RegisterLoader), in registration order, whose asset type is a T;
//   2. <path>.json naming its type with "$type" (docs/ASSETS.md): "Engine.GameObject" makes a Template, a
//      registered asset class (a ScriptableObject) makes that asset with its fields set; used when T is not
//      TextAsset;
//   3. <path>.txt, .csv, .json, .bytes as a TextAsset, when a TextAsset is a T.
// The first file present decides. A result that is not a T counts as missing (logged as a warning for a
// .json asset of another type). Loaded assets are kept per path and kind: the next Load returns the same
// object.
//
// Failures: a missing asset gives null and is not logged (callers that need one apply defaults), unless its
// type was named with ReportWhenMissing: the designers' data that nothing probes for. Bad data (a
// .json asset that does not parse, names an unknown type, component or field, or holds a value of the wrong
// type, or a reference that cannot be resolved) is logged once as an error with the file's path and the
// offending field, and gives null, now and on later loads until UnloadUnusedAssets. A path that is not a
// resource path (empty, absolute, with "..", "." or '\') is logged as an error and gives null.
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AssetLoader.h"
#include "platform/engine/resources/ResourceRequest.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/Type.h"

namespace engine {

class Resources {
  public:
    /// The asset at `path` as a T, or null (see above).
    template <class T>
    requires std::is_base_of_v<Asset, T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, lang::TypeOf<T>()));
    }
    /// The same for a type known at run time (a base of the asset classes: Asset for anything).
    static std::shared_ptr<Asset> Load(std::string_view path, const lang::Type& type);

    /// Starts loading; the request completes in a later frame's routine pass. Throws
    /// InvalidOperationException when no engine runs.
    template <class T>
    requires std::is_base_of_v<Asset, T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, lang::TypeOf<T>());
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const lang::Type& type);

    /// Every asset directly inside the folder (not its subfolders) that loads as a T, by file name.
    template <class T>
    requires std::is_base_of_v<Asset, T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& asset : LoadAll(folder, lang::TypeOf<T>()))
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        return out;
    }
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, const lang::Type& type);

    /// The settings asset of a settings class, found by the class's short name at the root of the resources
    /// ("Game.TargetSettings" is <root>/TargetSettings.json); null when there is none (the caller applies
    /// defaults). Throws ArgumentException for a type that is not a ScriptableObject.
    static std::shared_ptr<ScriptableObject> LoadSettings(const lang::Type& type);
    template <class T>
    requires std::is_base_of_v<ScriptableObject, T>
    static std::shared_ptr<T> LoadSettings() {
        return std::dynamic_pointer_cast<T>(LoadSettings(lang::TypeOf<T>()));
    }

    /// True for a resource path: not empty, folders joined by '/', no '.', '..' or empty parts, no '\\'.
    static bool IsResourcePath(std::string_view path);

    /// True when some file of a known kind exists for the path (nothing is loaded).
    static bool Exists(std::string_view path);

    /// Forgets the cached assets nobody else holds, and the bad-data results, so their files are read again
    /// on the next load. Returns how many entries were dropped.
    static size_t UnloadUnusedAssets();
    /// Forgets this asset in the cache (its holders keep it); false when it was not cached.
    static bool UnloadAsset(const std::shared_ptr<Asset>& asset);

    /// Adds a loader for a kind of file. Throws ArgumentException for an empty extension, a loader without a
    /// function or a produced type that is not an Asset.
    static void RegisterLoader(AssetLoader loader);

    /// Makes a missing asset of `type` (requested as that type or one derived from it) an error, logged once
    /// per path with the file that was looked for: for data that callers need, so a missing file does not
    /// just load as nothing. A reference from another asset file is reported by that file instead.
    static void ReportWhenMissing(const lang::Type& type);

    /// The resources root in use.
    static std::string Root();
};

}  // namespace engine
