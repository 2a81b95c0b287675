#pragma once
// The base of generated meshes whose vertex colours are tinted as a whole (Color) and whose vertices are
// scaled in x and y (Scale). A subclass builds the mesh and keeps its untinted colours and unscaled vertices
// in originalMeshColors and originalVertices; the colour tween drives Color. The texture comes from a sprite
// of a toolkit sprite collection named spriteAtlasName: its first texture coordinate and its material.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "legacy_ui/sprites/zindleSpriteCollectionData.h"
#include "legacy_ui/tweens/targets/IColorDrawableMesh.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace legacy_ui {

enum class VerticalAnchor : int32_t { Top = 0, Center = 1, Bottom = 2 };
enum class HorizontalAnchor : int32_t { Left = 0, Center = 1, Right = 2 };

class DrawableMesh : public engine::Behaviour, public IColorDrawableMesh {
  public:
    std::shared_ptr<zindleSpriteCollectionData> data;
    /// The sprite of `data` whose texture the mesh uses.
    std::string spriteAtlasName;
    zindleSpriteCollectionData* dataInstance = nullptr;
    engine::Vector2 uvFromSprite;
    bool isUVFromSpriteAvailible = false;
    VerticalAnchor vertAnchor = VerticalAnchor::Top;
    HorizontalAnchor horizAnchor = HorizontalAnchor::Left;
    engine::Color color = engine::Color::white;
    std::vector<engine::Color> originalMeshColors;
    std::vector<engine::Vector3> originalVertices;
    engine::Vector2 scale{1.0f, 1.0f};

    engine::Color GetColor() const override { return color; }
    /// Stores the colour and tints the mesh with it.
    void SetColor(const engine::Color& value) override;
    engine::Vector2 Scale() const { return scale; }
    /// Stores the scale and rescales the mesh's vertices.
    void SetScale(const engine::Vector2& value);
    /// The object's mesh renderer and filter, added when missing.
    engine::MeshRenderer* CachedMeshRenderer();
    engine::MeshFilter* CachedMeshFilter();

    /// Resolves `data` and, when it has a sprite named spriteAtlasName, takes its first UV and its material.
    void CheckSpriteCollectionData();
    /// Moves the vertices so the anchors sit at the origin (the extremes include the origin).
    void RecalculateAnchor(std::vector<engine::Vector3>& vertices) const;

    virtual void UpdateMesh() {}
    virtual void SetBaseMeshColor(const engine::Color& value) { (void)value; }
    /// The mesh's colours = originalMeshColors x color.
    virtual void UpdateAnimatedColors();
    /// The mesh's vertices = originalVertices scaled in x and y, z 0.
    virtual void UpdateAnimatedScale();

  protected:
    DrawableMesh() = default;

  private:
    engine::Ref<engine::MeshFilter> meshFilter_;
    engine::Ref<engine::MeshRenderer> meshRenderer_;
};

/// "LegacyUI.DrawableMesh" and its two anchor enums.
void DescribeType(lang::TypeBuilder<VerticalAnchor>& t);
void DescribeType(lang::TypeBuilder<HorizontalAnchor>& t);
void DescribeType(lang::TypeBuilder<DrawableMesh>& t);

}  // namespace legacy_ui
