#pragma once
// A texture collection: the textures packed into one atlas, each with its rectangle in the atlas, and how
// the atlas is imported. Authored as a JSON asset (docs/ASSETS.md).

#include <cstdint>
#include <string>
#include <vector>

#include "legacy_ui/textures/TextureHelper.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace legacy_ui {

/// One texture of a collection.
struct tmTextureDefenition {
    std::string textureName;
    /// The identifier renders name the texture by.
    std::string textureGuid;
    std::string assetGuid;
    int64_t originalTimestamp = 0;
    int64_t platformTimestamp = 0;
    /// Its rectangle in the atlas, in texture coordinates (0..1, bottom-left origin).
    engine::Rect uv;
    /// Moves the centre and grows the size of `uv`, in texture coordinates.
    engine::Rect offset;
};

struct tmAtlasImportSettings {
    int32_t border = 0;
    bool generateMipMaps = false;
    TextureFormat format = TextureFormat::RGBA32;
};

class tmTextureCollectionBase : public engine::ScriptableObject {
  public:
    std::vector<tmTextureDefenition> textureDefenitions;
    std::string assetGuid;
    std::string collectionGuid;
    tmAtlasImportSettings importSettings;
    float forcedScale = 0.0f;
    /// The atlas is an image file in the streaming assets rather than a resource.
    bool useStreamingAssets = false;

    /// The definition whose textureGuid is `textureId`, or null.
    const tmTextureDefenition* FindDefinition(const std::string& textureId) const;
};

/// "LegacyUI.tmTextureDefenition", "LegacyUI.tmAtlasImportSettings", "LegacyUI.tmTextureCollectionBase".
void DescribeType(lang::TypeBuilder<tmTextureDefenition>& t);
void DescribeType(lang::TypeBuilder<tmAtlasImportSettings>& t);
void DescribeType(lang::TypeBuilder<tmTextureCollectionBase>& t);

}  // namespace legacy_ui
