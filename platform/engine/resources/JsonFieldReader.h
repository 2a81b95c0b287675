#pragma once
// Private to the resources module: sets the registered fields of an object from JSON, walking the type
// registry's descriptors (the value forms are in docs/ASSETS.md). With a null target it only checks the JSON,
// which is how templates are checked when loaded. Object references and asset paths are left to the
// caller's resolvers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lang {
class Type;
}

namespace engine {
class Asset;
class Object;
}  // namespace engine

namespace engine::detail {

struct RefAdapter;

/// A {"ref": "Child/Grandchild", "component": "Engine.SpriteRenderer"} value.
struct RefValue {
    std::string path;                       ///< from the template's root; empty for the root itself
    const lang::Type* component = nullptr;  ///< the named component type, or null
};

class JsonFieldReader {
public:
    /// Checks (out null) or finds (out set) the object a reference to a `target` names. Returns the problem,
    /// empty when there is none.
    using RefResolver = std::function<std::string(const RefValue& ref, const lang::Type& target, Object** out)>;
    /// Checks (out null) or loads (out set) the asset at a resource path for a handle of `element`.
    using AssetResolver =
        std::function<std::string(const std::string& path, const lang::Type& element, std::shared_ptr<Asset>* out)>;

    /// A null ref resolver makes every object reference an error (settings assets have none).
    JsonFieldReader(RefResolver refs, AssetResolver assets) : refs_(std::move(refs)), assets_(std::move(assets)) {}

    /// Sets the fields named by `object`'s keys on `target`, an object of `type` (null: checks only). Keys
    /// starting with '$' belong to the caller and are skipped. False at the first problem, with Error() set.
    bool ReadFields(const nlohmann::json& object, const lang::Type& type, void* target);
    /// Sets (or checks) one value of `type`.
    bool ReadValue(const nlohmann::json& value, const lang::Type& type, void* target);
    /// The first problem: "field 'points[2].x': expected a number for float, got a string", or without the
    /// field part when it concerns the whole object.
    const std::string& Error() const { return error_; }

private:
    enum class Meta { None, TypeOnly, All };

    bool Read(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadObject(const nlohmann::json& object, const lang::Type& type, void* target, Meta meta);
    bool ReadRecord(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadEnum(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadSequence(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadMap(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadHandle(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadRef(const nlohmann::json& value, const RefAdapter& adapter, void* target);
    bool Fail(std::string problem);
    bool Expected(std::string what, const nlohmann::json& got);

    RefResolver refs_;
    AssetResolver assets_;
    std::vector<std::string> path_;  ///< ".name", "[2]", "[\"key\"]"
    std::string error_;
};

}  // namespace engine::detail
