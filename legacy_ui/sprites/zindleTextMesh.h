#pragma once
// Draws a string in a toolkit bitmap font as one mesh of glyph quads (the engine's MeshRenderer). Every
// property write only marks the mesh out of date and queues it with the update manager once; the manager
// rebuilds it in its late step (DoCommit). Without a font the commit does nothing and the text mesh stays
// queued. Glyph slots only grow: a shorter text leaves zero-sized, transparent quads. It is also a
// layout-cell handler: the cell's size becomes its wrapping limits and the cell's anchor its own.
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "legacy_ui/sprites/IZindleCommit.h"
#include "legacy_ui/sprites/zindleBaseMesh.h"
#include "legacy_ui/sprites/zindleTextMeshData.h"
#include "legacy_ui/tweens/targets/IColorTextMesh.h"

namespace legacy_ui {

class zindleTextMesh : public zindleBaseMesh,
                       public IZindleCommit,
                       public IColorTextMesh,
                       public ILayoutCellHandler {
  public:
    enum class UpdateFlags : int32_t { UpdateNone = 0, UpdateAll = 1 };

    zindleTextMeshData data;
    /// Glyph quads the arrays hold.
    int32_t currentNumberOfCharacters = 0;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    /// Second UVs into the font's gradient texture (kept; the engine's mesh does not draw them).
    std::vector<engine::Vector2> uv2;
    std::vector<engine::Color32> colors;
    std::vector<engine::Color32> untintedColors;
    std::vector<int> triangles;
    /// The font the text mesh woke with.
    std::shared_ptr<zindleFontData> defaultFontData;
    UpdateFlags updateFlags = UpdateFlags::UpdateNone;

    zindleTextMeshData& Data() { return data; }

    // ---- Properties: each write marks the mesh for a rebuild (see the header of zindleTextMeshData for
    // what clears the formatted text).
    const std::string& Text() const { return data.text; }
    /// The formatted text is cleared only when the string differs.
    void SetText(std::string text);
    const std::shared_ptr<zindleFontData>& Font() const { return data.font; }
    void SetFont(std::shared_ptr<zindleFontData> font);
    engine::Color GetColor() const override { return data.color; }
    void SetColor(const engine::Color& color) override;
    const engine::Color& Color2() const { return data.color2; }
    void SetColor2(const engine::Color& color);
    const engine::Color& ColorS() const { return data.colorS; }
    void SetColorS(const engine::Color& color);
    bool UseGradient() const { return data.useGradient; }
    void SetUseGradient(bool value);
    engine::TextAnchor Anchor() const { return data.anchor; }
    void SetAnchor(engine::TextAnchor anchor);
    const engine::Vector3& Scale() const { return data.UserScale(); }
    void SetScale(const engine::Vector3& scale);
    bool Kerning() const { return data.kerning; }
    void SetKerning(bool value);
    int32_t TextureGradient() const { return data.textureGradient; }
    void SetTextureGradient(int32_t value);
    /// Doubled on a high-density display.
    float Spacing() const { return data.Spacing(); }
    void SetSpacing(float value);
    float LineSpacing() const { return data.lineSpacing; }
    void SetLineSpacing(float value);
    float MaxTextLength() const { return data.maxTextLength; }
    void SetMaxTextLength(float value);
    float MaxTextHeight() const { return data.maxTextHeight; }
    void SetMaxTextHeight(float value);
    zindleTextMeshData::LineBreakMode BreakMode() const { return data.breakMode; }
    void SetBreakMode(zindleTextMeshData::LineBreakMode value);
    bool ShouldScaleInCellSize() const { return data.shouldScaleInCellSize; }
    void SetShouldScaleInCellSize(bool value);
    bool DisableNumberGrouping() const { return data.disableNumberGrouping; }
    void SetDisableNumberGrouping(bool value);
    bool UseShortNumbers() const { return data.useShortNumbers; }
    void SetUseShortNumbers(bool value);

    const zindleColoredText& FormattedText() { return data.FormattedText(); }
    const IGlyphTable* FontInst() const { return data.FontInst(); }
    const std::shared_ptr<zindleFontData>& DefaultFontData() const { return defaultFontData; }
    /// The renderer's sorting order; a write stores it in the data's renderLayer without a rebuild.
    int32_t SortingOrder();
    void SetSortingOrder(int32_t order);
    void SetRendererEnabled(bool enabled) override;

    /// Adds the flags; the first flags since the last rebuild queue the text mesh.
    void SetNeedUpdate(UpdateFlags flags);
    void RebuildAll();
    void ForceBuild() { RebuildAll(); }
    /// The font's material becomes the current material (when there is a font).
    void UpdateMaterial();
    engine::Bounds GetEstimatedMeshBoundsForString(const std::string& value) const {
        return data.GetEstimatedMeshBoundsForString(value);
    }
    engine::Bounds CurrentMeshBounds() { return data.EstimatedMeshBounds(); }
    /// The four vertices of the last glyph slot in use; zeros when there is none.
    std::array<engine::Vector3, 4> LastLetterVertices();
    /// Scales the text so one font texel covers one screen pixel of the camera drawing its layer.
    void MakePixelPerfect();
    /// With a font that has a sprite collection, whether that is `collection`; otherwise true.
    bool UsesSpriteCollection(const zindleSpriteCollectionData* collection) const;
    void RepositionForCell(const LayoutCellInfo& info) override;

    /// The rebuild; false (nothing changed) without a font. Called by the update manager only.
    bool DoNotUse__CommitInternal();
    bool DoCommit() override { return DoNotUse__CommitInternal(); }

  protected:
    void Awake() override;
    void RoundShiftChanged() override { SetNeedUpdate(UpdateFlags::UpdateAll); }

  private:
    /// Tints the untinted colours into `colors`.
    void SetColors();
    void Changed(bool clearFormatted);
};

/// "LegacyUI.zindleTextMesh" and its flags.
void DescribeType(lang::TypeBuilder<zindleTextMesh::UpdateFlags>& t);
void DescribeType(lang::TypeBuilder<zindleTextMesh>& t);

}  // namespace legacy_ui
