#pragma once
// One sprite of a toolkit sprite collection: its mesh in local units around its anchor, its texture
// coordinates in the collection's atlas, its bounds and the material it draws with. Authored data
// (docs/ASSETS.md); the material is resolved by the collection.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

struct zindleSpriteDefinition {
    std::string name;
    /// Vertices in local units at scale 1.
    std::vector<engine::Vector3> positions;
    /// One per vertex, or empty.
    std::vector<engine::Vector3> normals;
    /// One per vertex.
    std::vector<engine::Vector2> uvs;
    /// Index triples into positions.
    std::vector<int32_t> indices;
    /// [centre, size] of the drawn (trimmed) mesh.
    std::vector<engine::Vector3> boundsData;
    /// [centre, size] of the sprite before transparent borders were trimmed away.
    std::vector<engine::Vector3> untrimmedBoundsData;
    /// The mesh is more than a quad: a change to or from it rebuilds the topology.
    bool complexGeometry = false;
    /// Index into the collection's materials.
    int32_t materialId = 0;
    /// One texel of the atlas in local units.
    engine::Vector2 texelSize{1.0f, 1.0f};

    /// Set by the collection from materialId when the collection has that material; else left as it is.
    std::shared_ptr<engine::Material> materialInst;

    /// The trimmed and untrimmed boxes; empty (zero) when the data lacks them.
    engine::Bounds GetBounds() const;
    engine::Bounds GetUntrimmedBounds() const;
};

/// "LegacyUI.zindleSpriteDefinition".
void DescribeType(lang::TypeBuilder<zindleSpriteDefinition>& t);

}  // namespace legacy_ui
