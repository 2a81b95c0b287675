/*
 * Turns resource paths under the assets root into shared assets and keeps the results in one
 * process-wide store. Load tries the registered loaders for other extensions first, then a typed
 * .json file, then plain text, and LoadAll, LoadSettings and the async requests go through it. A
 * .json asset can name other assets, so loading recurses through the field reader's resolver, and
 * the store's `building` stack stops loops. Failed builds are cached as null entries, which keeps
 * a bad file from being parsed and reported on each request until the entry is unloaded.
 */
#include "platform/engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/resources/JsonFieldReader.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TemplateReader.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kCategory = "resources";
// Text resources, in the order a path is looked up.
constexpr const char* kTextExtensions[] = {"txt", "csv", "json", "bytes"};

struct Store {
    Store() {
        // Name lookups in asset files find the engine's own types from the start.
        lang::TypeRegistry::Register<Object, GameObject, Component, Behaviour, Transform, Asset,
                                     ScriptableObject, TextAsset, Template, Vector2, Vector3, Color>();
    }
    // A null asset is a remembered failure, so finding an entry does not mean there is an asset to
    // use.
    struct Entry {
        std::shared_ptr<Asset> asset;  ///< null for bad data already reported
        bool plainText = false;  ///< a .json file that is no typed asset: text for requests that take text
    };
    // Kept in registration order; the first loader that fits a request and has a file wins.
    std::vector<AssetLoader> loaders;
    /// Per root, path and kind.
    std::unordered_map<std::string, Entry> cache;
    /// Cache keys and paths of the .json assets being built, outermost first (references may not loop).
    std::vector<std::pair<std::string, std::string>> building;
    /// Types whose missing assets are errors, and the paths (per root) already reported.
    std::vector<const lang::Type*> reportedWhenMissing;
    std::set<std::string> missingReported;
};

Store& GetStore() {
    static Store store;
    return store;
}

// Checks the path part by part. A leading, trailing or doubled '/' gives an empty part and is
// refused, as are "." and "..", which would step around the folder tree.
bool IsPathOfResource(std::string_view path) {
    if (path.empty() || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The `<=` is what catches a trailing slash: for "a/" the second round starts at 2, equal to
    // the size, and finds an empty part. For "a" the next start is 2, past the size of 1, and the
    // loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The extension is appended as text, so dots in the name survive: "a.b" with "txt" gives
// "a.b.txt".
fs::path FileOf(const std::string& root, std::string_view path, std::string_view extension) {
    return fs::path(root) / (std::string(path) + "." + std::string(extension));
}

bool IsFile(const fs::path& file) {
    std::error_code ec;
    // The error_code overload makes a missing or unreachable file a plain false instead of an
    // exception.
    return fs::is_regular_file(file, ec);
}

bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    // Copying an empty file sets the fail bit on `text`, not on `in`, so an empty file still reads
    // successfully as an empty string.
    if (in.bad()) return false;
    out = std::move(text).str();
    return true;
}

// Joins the parts with newlines: "assets", "ui/logo" and "json" give "assets\nui/logo\njson". The
// root is part of the key so that a changed assets path does not return entries from the former
// one.
std::string CacheKey(const std::string& root, std::string_view path, std::string_view kind) {
    std::string key = root;
    key += '\n';
    key += path;
    key += '\n';
    key += kind;
    return key;
}

std::string LastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

const lang::Type& RuntimeType(const Asset& asset) {
    return lang::TypeOf<Asset>().RuntimeTypeOf(&asset);
}

// Takes the request by value so the coroutine frame keeps it alive even if the caller drops
// theirs. The yield puts the load off to a later pass; if someone read the asset meanwhile,
// GetAsset finds the request done and loads nothing.
Routine FinishLater(std::shared_ptr<ResourceRequest> request) {
    co_yield nullptr;
    request->GetAsset();
}

}  // namespace

// ================================================================================================
// The ways files become assets
// ================================================================================================

namespace detail {
// Stamps an asset with where it came from: "ui/logo" sets the name "logo" and the full path. This
// happens after a loader returns, so a loader must take the path from its AssetFile, not from the
// asset.
struct AssetAccess {
    static void SetOrigin(Asset& asset, std::string_view path) {
        asset.name_ = LastPart(path);
        asset.resourcePath_ = std::string(path);
    }
};
}  // namespace detail

namespace {

// Reports bad data once, with the file.
void Report(const fs::path& file, const std::string& problem) {
    lang::Log::Error(kCategory, file.string() + ": " + problem);
}

// Turns whatever a loader throws into one report and a null result. A loader that returns null
// without throwing is not reported here.
std::shared_ptr<Asset> LoadWith(const AssetLoader& loader, const std::string& resourcePath,
                                const fs::path& file, std::string bytes) {
    AssetFile input{resourcePath, file, std::move(bytes)};
    try {
        return loader.load(input);
    } catch (const std::exception& e) {
        Report(file, std::string("the loader for ") + loader.produces->FullName() + " failed: " + e.what());
    } catch (...) {
        Report(file, "the loader for " + loader.produces->FullName() + " failed");
    }
    return nullptr;
}

// A .json asset whose "$type" is a registered asset class: a loader registered for it, or its fields.
std::shared_ptr<Asset> BuildJsonAsset(const json& document, const lang::Type& declared,
                                      const std::string& path, const fs::path& file, const std::string& bytes,
                                      std::string& problem) {
    Store& store = GetStore();
    for (const AssetLoader& loader : store.loaders)
        if (loader.extension == "json" && declared.IsAssignableTo(*loader.produces)) {
            auto made = LoadWith(loader, path, file, bytes);
            if (!made) problem.clear();  // the loader reported it
            return made;
        }
    if (declared.IsAbstract() || !declared.DefaultConstructor()) {
        problem = declared.FullName() + " cannot be made from data: it has no parameterless constructor";
        return nullptr;
    }
    lang::ObjectPtr made = declared.CreateInstance();
    // With no reference resolver, object references in these files are errors. Asset paths load
    // through Resources::Load, which is how one file pulls in another and why loops must be
    // detected.
    JsonFieldReader reader(
        nullptr,
        [](const std::string& target, const lang::Type& element, std::shared_ptr<Asset>* out) -> std::string {
            auto asset = Resources::Load(target, element);
            if (!asset) return "no " + element.DisplayName() + " at '" + target + "'";
            if (out) *out = std::move(asset);
            return {};
        });
    // The reader's default options pass over top-level keys starting with '$', so "$type" is not
    // taken for a field. On failure the half-filled object is dropped with `made`.
    if (!reader.ReadFields(document, declared, made.Get())) {
        problem = reader.Error();
        return nullptr;
    }
    return made.As<Asset>();
}

// A decided outcome with a null asset means the request failed and must not fall through to the
// text lookup.
struct JsonOutcome {
    bool decided = false;  ///< false: not a .json asset, let the text loader have it
    std::shared_ptr<Asset> asset;
};

// Loads or finds the typed asset in a .json file. The order matters: cache, parse, type lookup,
// loop check, then the build between a push and a pop on `building`. The cached result does not
// depend on the wanted type, which is checked separately for each request.
JsonOutcome LoadJsonAsset(const std::string& root, const std::string& path, const fs::path& file,
                          const lang::Type& wanted) {
    Store& store = GetStore();
    // Generic requests (Asset, Object) take unparsable or untyped JSON as text.
    const bool generic = lang::TypeOf<TextAsset>().IsAssignableTo(wanted);
    // The wanted type is not in the key, so requests for different types share one entry.
    std::string key = CacheKey(root, path, "json");
    // Checks a shared entry against this request's type. A mismatch gives null with a warning but
    // leaves the asset cached for requests it does fit.
    auto checked = [&](std::shared_ptr<Asset> asset) -> JsonOutcome {
        if (!asset || RuntimeType(*asset).IsAssignableTo(wanted)) return {true, std::move(asset)};
        lang::Log::Warning(kCategory, file.string() + " is " + RuntimeType(*asset).DisplayName() + ", not " +
                                          wanted.DisplayName());
        return {true, nullptr};
    };
    if (auto it = store.cache.find(key); it != store.cache.end()) {
        // An earlier typed request may have failed on this file for lack of a type; a generic
        // request can still have it as text.
        if (it->second.plainText && generic) return {};
        return checked(it->second.asset);
    }

    std::string bytes;
    if (!ReadFile(file, bytes)) {
        Report(file, "cannot be read");
        return {true, nullptr};
    }
    // Remembers the failure so later requests get null without another report. An empty problem
    // means it was already reported.
    auto fail = [&](const std::string& problem, bool plainText = false) -> JsonOutcome {
        if (!problem.empty()) Report(file, problem);
        store.cache[key] = {nullptr, plainText};
        return {true, nullptr};
    };
    json document;
    if (std::string problem; !detail::ParseAssetJson(bytes, document, problem)) {
        if (generic) return {};
        return fail(problem, true);
    }
    // Arrays, numbers and other non-objects cannot hold a "$type", so they share the end iterator
    // with objects that lack one.
    auto typeName = document.is_object() ? document.find("$type") : document.end();
    if (typeName == document.end()) {
        if (generic) return {};
        return fail("has no \"$type\" naming its asset type", true);
    }
    // From here on the file claims to be a typed asset, so its failures are not marked as plain
    // text and generic requests get null too.
    if (!typeName->is_string()) return fail("\"$type\" must be a type name");
    const lang::Type* declared = lang::TypeRegistry::Find(typeName->get<std::string>());
    if (!declared) return fail("unknown type '" + typeName->get<std::string>() + "'");
    // An asset still being built is not in the cache yet, so a loop arrives here. If a names b and
    // b names a, `building` holds a and b, and the message reads "a -> b -> a".
    auto loopStart = std::find_if(store.building.begin(), store.building.end(),
                                  [&](const auto& entry) { return entry.first == key; });
    if (loopStart != store.building.end()) {
        std::string loop;
        for (auto it = loopStart; it != store.building.end(); ++it) loop += it->second + " -> ";
        Report(file, "references loop back to it: " + loop + path);
        return {true, nullptr};  // the outer load of this file reports its own failure
    }

    store.building.emplace_back(key, path);
    std::string problem;
    std::shared_ptr<Asset> asset;
    // Catching the exception here lets the pop below run, keeping `building` matched to the loads
    // actually in progress.
    try {
        if (declared == &lang::TypeOf<GameObject>())
            asset = detail::TemplateReader::Read(document, LastPart(path), problem);
        else if (declared->IsAssignableTo(lang::TypeOf<Asset>()))
            asset = BuildJsonAsset(document, *declared, path, file, bytes, problem);
        else
            problem = declared->FullName() + " is not an asset type";
    } catch (const std::exception& e) {
        problem = std::string("failed: ") + e.what();
        asset = nullptr;
    }
    store.building.pop_back();
    if (!asset) return fail(problem);
    detail::AssetAccess::SetOrigin(*asset, path);
    store.cache[key] = {asset, false};
    return checked(asset);
}

}  // namespace

// ================================================================================================
// Loading
// ================================================================================================

std::string Resources::Root() {
    // Asked anew for each load, so the path follows the current engine's settings; with no engine
    // it is the relative folder "assets".
    Engine* engine = Engine::Current();
    return engine ? engine->Settings().assetsPath : std::string("assets");
}

namespace {

// A missing asset of a type that must be there, asked for by code rather than by another file.
void ReportIfNeeded(Store& store, const std::string& root, const std::string& path, const lang::Type& type) {
    // While a file is being built, the missing asset is one it refers to, and that file's own
    // problem text covers it.
    if (!store.building.empty()) return;
    const auto required = std::find_if(store.reportedWhenMissing.begin(), store.reportedWhenMissing.end(),
                                       [&](const lang::Type* t) { return type.IsAssignableTo(*t); });
    if (required == store.reportedWhenMissing.end()) return;
    // The insert fails for a path already in the set, which limits the report to one per root and
    // path.
    if (!store.missingReported.insert(CacheKey(root, path, "missing")).second) return;
    Report(FileOf(root, path, "json"),
           "no such file: the " + type.DisplayName() + " '" + path + "' is missing");
}

}  // namespace

void Resources::ReportWhenMissing(const lang::Type& type) {
    auto& types = GetStore().reportedWhenMissing;
    if (std::find(types.begin(), types.end(), &type) == types.end()) types.push_back(&type);
}

// A type that is no asset class throws, while a malformed path is only logged and gives null.
// After that the first file that settles the request ends the search, even when its result is
// null.
std::shared_ptr<Asset> Resources::Load(std::string_view path, const lang::Type& type) {
    if (!type.IsAssignableTo(lang::TypeOf<Asset>()))
        throw lang::ArgumentException(
            "Resources::Load: the type must be an asset class (derived from engine::Asset).");
    if (!IsPathOfResource(path)) {
        lang::Log::Error(kCategory,
                         "'" + std::string(path) +
                             "' is not a resource path (folders joined by '/', no '.' or '..' parts)");
        return nullptr;
    }
    Store& store = GetStore();
    const std::string root = Root();
    const std::string resourcePath(path);

    for (const AssetLoader& loader : store.loaders) {
        // The json loaders are left to BuildJsonAsset, which picks one by the file's "$type". The
        // others must produce something that fits the request, so asking for Asset considers them
        // all.
        if (loader.extension == "json" || !loader.produces->IsAssignableTo(type)) continue;
        fs::path file = FileOf(root, path, loader.extension);
        if (!IsFile(file)) continue;
        // The produced type is in the key so that two loaders sharing an extension keep separate
        // entries for one file.
        std::string key = CacheKey(root, path, loader.extension + "\n" + loader.produces->FullName());
        if (auto it = store.cache.find(key); it != store.cache.end()) return it->second.asset;
        std::string bytes;
        std::shared_ptr<Asset> asset;
        if (!ReadFile(file, bytes))
            Report(file, "cannot be read");
        else
            asset = LoadWith(loader, resourcePath, file, std::move(bytes));
        // The loader's declared type only promised a fit; the object it made is checked as well
        // before it is cached.
        if (asset && !RuntimeType(*asset).IsAssignableTo(type)) {
            Report(file, "the loader for " + loader.produces->FullName() + " made " +
                             RuntimeType(*asset).FullName());
            asset = nullptr;
        }
        if (asset) detail::AssetAccess::SetOrigin(*asset, path);
        store.cache[key] = {asset, false};
        return asset;
    }

    // Text requests skip this step, so a TextAsset request for a typed .json file gets its raw
    // text.
    if (!type.IsAssignableTo(lang::TypeOf<TextAsset>())) {
        fs::path file = FileOf(root, path, "json");
        if (IsFile(file)) {
            JsonOutcome outcome = LoadJsonAsset(root, resourcePath, file, type);
            if (outcome.decided) return outcome.asset;
        }
    }

    if (lang::TypeOf<TextAsset>().IsAssignableTo(type)) {
        for (const char* extension : kTextExtensions) {
            fs::path file = FileOf(root, path, extension);
            if (!IsFile(file)) continue;
            // The "text:" prefix separates this from the typed entry: one .json file can be cached
            // both as text and as an asset.
            std::string key = CacheKey(root, path, std::string("text:") + extension);
            if (auto it = store.cache.find(key); it != store.cache.end()) return it->second.asset;
            std::string bytes;
            std::shared_ptr<Asset> asset;
            if (ReadFile(file, bytes)) {
                asset = std::make_shared<TextAsset>(std::move(bytes));
                detail::AssetAccess::SetOrigin(*asset, path);
            } else {
                Report(file, "cannot be read");
            }
            store.cache[key] = {asset, false};
            return asset;
        }
    }
    ReportIfNeeded(store, root, resourcePath, type);
    return nullptr;
}

// The type is checked here so that a wrong one throws at the caller and not inside the routine.
// The path is checked only when the load runs.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, const lang::Type& type) {
    if (!type.IsAssignableTo(lang::TypeOf<Asset>()))
        throw lang::ArgumentException(
            "Resources::LoadAsync: the type must be an asset class (derived from engine::Asset).");
    World& world = World::Require("Resources::LoadAsync");
    // The constructor is private to ResourceRequest and its friend Resources, so make_shared
    // cannot call it.
    std::shared_ptr<ResourceRequest> request(new ResourceRequest(std::string(path), type));
    world.Routines().Start(nullptr, FinishLater(request), "Resources::LoadAsync");
    return request;
}

// Loads what fits the type directly in the folder, without subfolders, in name order. An empty
// folder means the root, and a folder that cannot be opened gives an empty list.
std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder, const lang::Type& type) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!folder.empty() && !IsPathOfResource(folder)) {
        lang::Log::Error(kCategory, "'" + std::string(folder) + "' is not a resource folder");
        return out;
    }
    // Files that differ only in extension are one resource: "logo.txt" and "logo.json" both add
    // "logo", which is loaded once.
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(Root()) / std::string(folder), ec)) {
        std::string file = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || file.empty() || file.front() == '.') continue;
        // Only the last extension is cut, so "a.b.txt" becomes "a.b", which the lookup turns back
        // into the same file.
        names.insert(entry.path().stem().string());
    }
    for (const std::string& name : names) {
        std::string path = folder.empty() ? name : std::string(folder) + "/" + name;
        if (IsPathOfResource(path))
            if (auto asset = Load(path, type)) out.push_back(std::move(asset));
    }
    return out;
}

std::shared_ptr<ScriptableObject> Resources::LoadSettings(const lang::Type& type) {
    if (!type.IsAssignableTo(lang::TypeOf<ScriptableObject>()))
        throw lang::ArgumentException(
            "Resources::LoadSettings: the type must be a settings class (derived from "
            "engine::ScriptableObject).");
    // The type's name is the whole path, so a settings file sits directly under the root.
    return std::dynamic_pointer_cast<ScriptableObject>(Load(type.Name(), type));
}

bool Resources::IsResourcePath(std::string_view path) {
    return IsPathOfResource(path);
}

// Looks only for files, not at their contents or types, so Load may still return null for a path
// that exists.
bool Resources::Exists(std::string_view path) {
    if (!IsPathOfResource(path)) return false;
    const std::string root = Root();
    if (IsFile(FileOf(root, path, "json"))) return true;
    for (const char* extension : kTextExtensions)
        if (IsFile(FileOf(root, path, extension))) return true;
    for (const AssetLoader& loader : GetStore().loaders)
        if (IsFile(FileOf(root, path, loader.extension))) return true;
    return false;
}

size_t Resources::UnloadUnusedAssets() {
    auto& cache = GetStore().cache;
    return std::erase_if(cache, [](const auto& entry) {
        const auto& asset = entry.second.asset;
        // A count of 1 is the cache's own reference. Null entries go too, so a bad file is tried
        // and reported again on the next load. If cached asset A holds B, B's count is 2 until A
        // is erased, so B may stay until another call.
        return !asset || asset.use_count() == 1;
    });
}

// Drops only the cache's reference: holders keep their object, and the next Load builds a new one.
bool Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset) return false;
    return std::erase_if(GetStore().cache, [&](const auto& entry) { return entry.second.asset == asset; }) >
           0;
}

void Resources::RegisterLoader(AssetLoader loader) {
    // FileOf adds the dot itself, so ".png" would look for "logo..png".
    if (loader.extension.empty() || loader.extension.front() == '.')
        throw lang::ArgumentException("Resources::RegisterLoader: give the extension without its dot.");
    if (!loader.load)
        throw lang::ArgumentException("Resources::RegisterLoader: the loader has no load function.");
    if (!loader.produces || !loader.produces->IsAssignableTo(lang::TypeOf<Asset>()))
        throw lang::ArgumentException("Resources::RegisterLoader: the produced type must be an asset class.");
    GetStore().loaders.push_back(std::move(loader));
}

}  // namespace engine
