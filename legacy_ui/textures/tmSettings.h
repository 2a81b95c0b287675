#pragma once
// The texture manager's settings asset (Settings/tmSettings.json): the texture platforms (resolution
// variants of the atlases), which of them renders use, and the load, preload and unload switches.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/AssetSingleton.h"

namespace legacy_ui {

/// How renders of one object are merged.
enum class tmBatchingType : int32_t { None = 0, Dynamic = 1, Static = 4, Skinning = 8 };

/// One resolution variant of the atlases.
struct tmPlatform {
    std::string name;
    /// Appended to a collection's identifier to name the collection of this variant.
    std::string postfix;
    float scale = 1.0f;
    std::string guid;
};

class tmSettings : public framework::AssetSingleton<tmSettings> {
  public:
    static constexpr const char* ResourceFolder = "tmResources/";
    static constexpr const char* AssetsFolder = "Assets/Resources/tmResources/";
    static constexpr const char* ResourceLinkPrefix = "tm";

    std::vector<tmPlatform> texturePlatforms;
    /// Platform names: the variant main textures use, lightmaps use, builds target, and the fallback.
    std::string currentPlatform;
    std::string lightmapPlatform;
    std::string targetPlatform;
    std::string defaultPlatform;
    bool autoRebuild = true;
    bool rebuildMesh = true;
    tmBatchingType batching = tmBatchingType::None;
    /// Atlases load at once rather than asynchronously.
    bool isImmediateTextureLoadEnabled = true;
    bool isAtlasesPreloadEnabled = false;
    /// Atlases no render uses any more are released.
    bool isAtlasesUnloadEnabled = true;

    /// The platform of that name, or null.
    const tmPlatform* FindPlatform(const std::string& platformName) const;
};

/// "LegacyUI.tmBatchingType", "LegacyUI.tmPlatform", "LegacyUI.tmSettings".
void DescribeType(lang::TypeBuilder<tmBatchingType>& t);
void DescribeType(lang::TypeBuilder<tmPlatform>& t);
void DescribeType(lang::TypeBuilder<tmSettings>& t);

}  // namespace legacy_ui
