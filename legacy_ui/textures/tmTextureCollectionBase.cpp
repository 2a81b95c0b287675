/*
 * Finds a texture's entry in a collection by its identifier and describes the collection types to
 * the type system. Renders use the entry to get the rectangle their texture fills in the atlas.
 */
#include "legacy_ui/textures/tmTextureCollectionBase.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

// A linear search in list order: the first entry wins if an identifier repeats. The result points
// into textureDefenitions and is invalid once that vector is changed.
const tmTextureDefenition* tmTextureCollectionBase::FindDefinition(const std::string& textureId) const {
    for (const tmTextureDefenition& definition : textureDefenitions)
        if (definition.textureGuid == textureId) return &definition;
    return nullptr;
}

void DescribeType(lang::TypeBuilder<tmTextureDefenition>& t) {
    t.Named("LegacyUI.tmTextureDefenition")
        .Field("textureName", &tmTextureDefenition::textureName)
        .Field("textureGuid", &tmTextureDefenition::textureGuid)
        .Field("assetGuid", &tmTextureDefenition::assetGuid)
        .Field("originalTimestamp", &tmTextureDefenition::originalTimestamp)
        .Field("platformTimestamp", &tmTextureDefenition::platformTimestamp)
        .Field("uv", &tmTextureDefenition::uv)
        .Field("offset", &tmTextureDefenition::offset);
}

void DescribeType(lang::TypeBuilder<tmAtlasImportSettings>& t) {
    t.Named("LegacyUI.tmAtlasImportSettings")
        .Field("border", &tmAtlasImportSettings::border)
        .Field("generateMipMaps", &tmAtlasImportSettings::generateMipMaps)
        .Field("format", &tmAtlasImportSettings::format);
}

// The platform variant names this type as its base in its own description and lists only the
// fields it adds, so a field shared by all collections belongs here.
void DescribeType(lang::TypeBuilder<tmTextureCollectionBase>& t) {
    t.Named("LegacyUI.tmTextureCollectionBase")
        .Base<engine::ScriptableObject>()
        .Field("textureDefenitions", &tmTextureCollectionBase::textureDefenitions)
        .Field("assetGuid", &tmTextureCollectionBase::assetGuid)
        .Field("collectionGuid", &tmTextureCollectionBase::collectionGuid)
        .Field("importSettings", &tmTextureCollectionBase::importSettings)
        .Field("forcedScale", &tmTextureCollectionBase::forcedScale)
        .Field("useStreamingAssets", &tmTextureCollectionBase::useStreamingAssets);
}

}  // namespace legacy_ui
