#pragma once
// A toolkit sprite collection: sprite definitions drawn from atlases, loaded as a JSON asset by Resources
// (docs/ASSETS.md). The platform instance is the collection itself (one resolution is authored). Its
// materials are made on first use: each names the resource path of its atlas (a PNG, or a shape described
// in JSON, through engine::Sprites). The retain count counts the distinct components drawing from it.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "legacy_ui/sprites/zindleSpriteDefinition.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace legacy_ui {

/// One material of a collection, as authored.
struct zindleSpriteCollectionMaterial {
    /// Resource path of the atlas image; empty for an untextured material.
    std::string texture;
    std::string shader = engine::Material::kDefaultShader;
};

class zindleSpriteCollectionData : public engine::ScriptableObject {
  public:
    /// Collections older than this cannot be made pixel perfect.
    static constexpr int32_t CURRENT_VERSION = 3;

    int32_t version = CURRENT_VERSION;
    std::vector<zindleSpriteDefinition> spriteDefinitions;
    std::vector<zindleSpriteCollectionMaterial> materials;
    /// The atlases store colours multiplied by their alpha.
    bool premultipliedAlpha = false;
    /// The pixel-size scale of the collection.
    float invOrthoSize = 1.0f;
    float halfTargetHeight = 1.0f;
    /// Components currently drawing from the collection, by instance id.
    std::set<int> renderRefs;
    int32_t retainCount = 0;

    /// The collection to draw from; this one, with its definitions' materials resolved.
    zindleSpriteCollectionData* PlatformInstance();
    /// Number of sprite definitions.
    int32_t Count() const { return static_cast<int32_t>(spriteDefinitions.size()); }
    /// The id of the first definition named `name`, -1 when there is none. The name table is built on first
    /// use.
    int32_t GetSpriteIdByName(const std::string& name);
    /// Counts `sender` once, however often it is added.
    void AddRetainCount(const engine::Object& sender);
    void RemoveRetainCount(const engine::Object& sender);
    /// The materials, made on first use (one per authored material).
    const std::vector<std::shared_ptr<engine::Material>>& MaterialInsts();

  private:
    std::optional<std::unordered_map<std::string, int32_t>> spriteNameLookupDict_;
    std::optional<std::vector<std::shared_ptr<engine::Material>>> materialInsts_;
    bool definitionsResolved_ = false;
};

/// "LegacyUI.zindleSpriteCollectionData", "LegacyUI.zindleSpriteCollectionMaterial".
void DescribeType(lang::TypeBuilder<zindleSpriteCollectionMaterial>& t);
void DescribeType(lang::TypeBuilder<zindleSpriteCollectionData>& t);

}  // namespace legacy_ui
