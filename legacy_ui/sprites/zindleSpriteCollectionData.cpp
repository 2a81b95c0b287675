/*
 * Prepares a loaded sprite collection for drawing and keeps count of the components that use it.
 * Three things are worked out on first use and then cached: the materials, the name table and the
 * one pass that checks each definition and links it to its material. PlatformInstance drives that
 * pass and pulls in MaterialInsts, so the materials exist before any definition is linked. The
 * caches are not refreshed, so definitions and materials have to be complete before the first call
 * that reads them.
 */
#include "legacy_ui/sprites/zindleSpriteCollectionData.h"

#include "legacy_ui/sprites/AtlasMaterial.h"
#include "legacy_ui/sprites/zindleSpriteCollectionDataRetainCount.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
/// Why the definition cannot be drawn as authored; empty when it can.
std::string Fault(const zindleSpriteDefinition& d) {
    // The first problem found is the one reported. Uvs are compared even when empty, so a
    // definition with 4 positions and no uvs fails, while one with neither passes.
    if (d.uvs.size() != d.positions.size())
        return "has " + std::to_string(d.uvs.size()) + " uvs for " + std::to_string(d.positions.size()) +
               " positions";
    // Normals are optional, so an empty list passes; a partly filled one does not.
    if (!d.normals.empty() && d.normals.size() != d.positions.size())
        return "has normals not one per position";
    if (d.indices.size() % 3 != 0) return "has an index count that is not a multiple of 3";
    // Valid indices run from 0 to positions.size() - 1: with 4 positions, 3 passes and 4 is
    // reported. The sign is tested first because the cast would turn -1 into a huge number.
    for (int32_t index : d.indices)
        if (index < 0 || static_cast<size_t>(index) >= d.positions.size())
            return "has index " + std::to_string(index) + " outside its positions";
    return {};
}

// Reads the pair as centre, then size. Entries after the second are ignored, and a shorter list
// gives a default box instead of reading past its end.
engine::Bounds FromData(const std::vector<engine::Vector3>& data) {
    if (data.size() < 2) return {};
    return engine::Bounds(data[0], data[1]);
}
}  // namespace

engine::Bounds zindleSpriteDefinition::GetBounds() const {
    return FromData(boundsData);
}

engine::Bounds zindleSpriteDefinition::GetUntrimmedBounds() const {
    return FromData(untrimmedBoundsData);
}

// The flag makes the checks and the linking run once, so later calls just return this collection
// and do not log again. A definition appended after the first call is neither checked nor linked.
zindleSpriteCollectionData* zindleSpriteCollectionData::PlatformInstance() {
    if (!definitionsResolved_) {
        const auto& insts = MaterialInsts();
        for (zindleSpriteDefinition& definition : spriteDefinitions) {
            // Bad geometry is reported once and drawn as nothing rather than handed to the mesh.
            if (const std::string fault = Fault(definition); !fault.empty()) {
                lang::Log::Error("legacy_ui", "Sprite collection '" + ResourcePath() + "': sprite '" +
                                                  definition.name + "' " + fault + "; it is drawn empty.");
                // All four lists are emptied together so that their sizes still agree. The
                // definition itself stays in the list, because removing it would shift the id of
                // every sprite after it.
                definition.positions.clear();
                definition.normals.clear();
                definition.uvs.clear();
                definition.indices.clear();
            }
            // A negative id wraps to a huge value in this cast, which is why the test below also
            // looks at the signed original. With 2 materials, ids 0 and 1 are linked and 2 is
            // logged.
            const auto id = static_cast<size_t>(definition.materialId);
            if (definition.materialId >= 0 && id < insts.size())
                definition.materialInst = insts[id];
            else
                lang::Log::Error("legacy_ui", "Sprite collection '" + ResourcePath() + "': sprite '" +
                                                  definition.name + "' has material id " +
                                                  std::to_string(definition.materialId) +
                                                  ", but the collection has " + std::to_string(insts.size()) +
                                                  " materials; it is drawn without one.");
        }
        definitionsResolved_ = true;
    }
    return this;
}

// try_emplace keeps an entry that is already there, which is what makes the first of several equal
// names win: "a", "b", "a" gives a = 0 and b = 1. Renaming or adding a definition after the first
// lookup does not reach the table.
int32_t zindleSpriteCollectionData::GetSpriteIdByName(const std::string& name) {
    if (!spriteNameLookupDict_) {
        spriteNameLookupDict_.emplace();
        for (size_t i = 0; i < spriteDefinitions.size(); ++i)
            spriteNameLookupDict_->try_emplace(spriteDefinitions[i].name, static_cast<int32_t>(i));
    }
    auto it = spriteNameLookupDict_->find(name);
    return it == spriteNameLookupDict_->end() ? -1 : it->second;
}

// The count moves only when the set really gains the id, which keeps retainCount equal to
// renderRefs.size(). Adding the same sender twice counts 1, and a single removal brings it back to
// 0.
void zindleSpriteCollectionData::AddRetainCount(const engine::Object& sender) {
    if (renderRefs.insert(sender.GetInstanceID()).second) ++retainCount;
}

// Removing a sender that was not registered erases nothing, so it leaves the count alone and
// cannot push it below the number of registered users.
void zindleSpriteCollectionData::RemoveRetainCount(const engine::Object& sender) {
    if (renderRefs.erase(sender.GetInstanceID()) > 0) --retainCount;
}

// The result runs parallel to `materials`, so a definition's materialId indexes both. The optional
// tells "not made yet" from "made, but empty", so a collection without materials is not processed
// again.
const std::vector<std::shared_ptr<engine::Material>>& zindleSpriteCollectionData::MaterialInsts() {
    if (!materialInsts_) {
        materialInsts_.emplace();
        for (size_t i = 0; i < materials.size(); ++i)
            materialInsts_->push_back(detail::MakeAtlasMaterial(materials[i].texture, materials[i].shader,
                                                                Name() + " material " + std::to_string(i)));
    }
    return *materialInsts_;
}

void zindleSpriteCollectionDataRetainCount::AddRetain(zindleSpriteCollectionData* collection,
                                                      const engine::Object& sender) {
    if (collection) collection->AddRetainCount(sender);
}

void zindleSpriteCollectionDataRetainCount::RemoveRetain(zindleSpriteCollectionData* collection,
                                                         const engine::Object& sender) {
    if (collection) collection->RemoveRetainCount(sender);
}

// materialInst is not described here, because it is run-time state linked from materialId.
void DescribeType(lang::TypeBuilder<zindleSpriteDefinition>& t) {
    t.Named("LegacyUI.zindleSpriteDefinition")
        .Field("name", &zindleSpriteDefinition::name)
        .Field("positions", &zindleSpriteDefinition::positions)
        .Field("normals", &zindleSpriteDefinition::normals)
        .Field("uvs", &zindleSpriteDefinition::uvs)
        .Field("indices", &zindleSpriteDefinition::indices)
        .Field("boundsData", &zindleSpriteDefinition::boundsData)
        .Field("untrimmedBoundsData", &zindleSpriteDefinition::untrimmedBoundsData)
        .Field("complexGeometry", &zindleSpriteDefinition::complexGeometry)
        .Field("materialId", &zindleSpriteDefinition::materialId)
        .Field("texelSize", &zindleSpriteDefinition::texelSize);
}

void DescribeType(lang::TypeBuilder<zindleSpriteCollectionMaterial>& t) {
    t.Named("LegacyUI.zindleSpriteCollectionMaterial")
        .Field("texture", &zindleSpriteCollectionMaterial::texture)
        .Field("shader", &zindleSpriteCollectionMaterial::shader);
}

// The retain data and the caches are left out of the description: they belong to the running
// components, not to the authored collection.
void DescribeType(lang::TypeBuilder<zindleSpriteCollectionData>& t) {
    t.Named("LegacyUI.zindleSpriteCollectionData")
        .Base<engine::ScriptableObject>()
        .Field("version", &zindleSpriteCollectionData::version)
        .Field("spriteDefinitions", &zindleSpriteCollectionData::spriteDefinitions)
        .Field("materials", &zindleSpriteCollectionData::materials)
        .Field("premultipliedAlpha", &zindleSpriteCollectionData::premultipliedAlpha)
        .Field("invOrthoSize", &zindleSpriteCollectionData::invOrthoSize)
        .Field("halfTargetHeight", &zindleSpriteCollectionData::halfTargetHeight);
}

}  // namespace legacy_ui
