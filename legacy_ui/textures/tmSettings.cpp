/*
 * Looks up a texture platform by name and describes the settings types to the type system. The
 * manager uses the lookup to turn a platform name into the postfix of a resource path.
 */
#include "legacy_ui/textures/tmSettings.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

// Compares names exactly and returns the first match when names repeat. The pointer leads into
// texturePlatforms, so it must not be kept across a change to that vector.
const tmPlatform* tmSettings::FindPlatform(const std::string& platformName) const {
    for (const tmPlatform& platform : texturePlatforms)
        if (platform.name == platformName) return &platform;
    return nullptr;
}

// The values are 0, 1, 4 and 8, not consecutive, so a value cannot serve as an index into these
// names.
void DescribeType(lang::TypeBuilder<tmBatchingType>& t) {
    t.Named("LegacyUI.tmBatchingType")
        .Value("None", tmBatchingType::None)
        .Value("Dynamic", tmBatchingType::Dynamic)
        .Value("Static", tmBatchingType::Static)
        .Value("Skinning", tmBatchingType::Skinning);
}

void DescribeType(lang::TypeBuilder<tmPlatform>& t) {
    t.Named("LegacyUI.tmPlatform")
        .Field("name", &tmPlatform::name)
        .Field("postfix", &tmPlatform::postfix)
        .Field("scale", &tmPlatform::scale)
        .Field("guid", &tmPlatform::guid);
}

void DescribeType(lang::TypeBuilder<tmSettings>& t) {
    t.Named("LegacyUI.tmSettings")
        .Field("texturePlatforms", &tmSettings::texturePlatforms)
        .Field("currentPlatform", &tmSettings::currentPlatform)
        .Field("lightmapPlatform", &tmSettings::lightmapPlatform)
        .Field("targetPlatform", &tmSettings::targetPlatform)
        .Field("defaultPlatform", &tmSettings::defaultPlatform)
        .Field("autoRebuild", &tmSettings::autoRebuild)
        .Field("rebuildMesh", &tmSettings::rebuildMesh)
        .Field("batching", &tmSettings::batching)
        .Field("isImmediateTextureLoadEnabled", &tmSettings::isImmediateTextureLoadEnabled)
        .Field("isAtlasesPreloadEnabled", &tmSettings::isAtlasesPreloadEnabled)
        .Field("isAtlasesUnloadEnabled", &tmSettings::isAtlasesUnloadEnabled);
}

}  // namespace legacy_ui
