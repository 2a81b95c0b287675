/*
 * Keeps one text's mesh in step with its data. Writers store into data and go through Changed,
 * which may drop the formatted text and calls SetNeedUpdate; the first flag raised queues the
 * object for a commit. The commit grows the arrays if needed, has zindleTextGeomGen fill
 * positions, UVs and untinted colours, tints those colours, and passes the arrays to the base
 * mesh. The vectors stay as working copies between commits, and updateFlags records whether a
 * commit is already pending.
 */
#include "legacy_ui/sprites/zindleTextMesh.h"

#include <cmath>

#include "framework/util/CustomDebug.h"
#include "legacy_ui/sprites/ZindleCamera.h"
#include "legacy_ui/sprites/ZindlePixelPerfectHelper.h"
#include "legacy_ui/sprites/ZindleUpdateManager.h"
#include "legacy_ui/sprites/zindleTextGeomGen.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

// Pass true when the change affects wrapping, trimming, number formatting or measured widths,
// because the formatted text is cached and would otherwise be reused as it is. Either way the
// whole geometry is refilled on the next commit.
void zindleTextMesh::Changed(bool clearFormatted) {
    if (clearFormatted) data.ClearFormattedText();
    SetNeedUpdate(UpdateFlags::UpdateAll);
}

void zindleTextMesh::SetText(std::string text) {
    // Compared before the move below, which empties the argument. An equal string keeps the cached
    // formatting but still marks the mesh.
    const bool differs = text != data.text;
    data.text = std::move(text);
    Changed(differs);
}

void zindleTextMesh::SetFont(std::shared_ptr<zindleFontData> font) {
    data.font = std::move(font);
    Changed(true);
    // The material is switched at once, while the glyph quads wait for the commit.
    UpdateMaterial();
}

void zindleTextMesh::SetColor(const engine::Color& color) {
    data.color = color;
    Changed(false);
}

void zindleTextMesh::SetColor2(const engine::Color& color) {
    data.color2 = color;
    Changed(false);
}

void zindleTextMesh::SetColorS(const engine::Color& color) {
    data.colorS = color;
    Changed(false);
}

void zindleTextMesh::SetUseGradient(bool value) {
    data.useGradient = value;
    Changed(false);
}

void zindleTextMesh::SetAnchor(engine::TextAnchor anchor) {
    data.anchor = anchor;
    Changed(false);
}

void zindleTextMesh::SetScale(const engine::Vector3& scale) {
    // SetUserScale clears the formatted text itself when the scale really moves, so Changed is not
    // asked to do it again.
    data.SetUserScale(scale);
    Changed(false);
}

void zindleTextMesh::SetKerning(bool value) {
    data.kerning = value;
    Changed(false);
}

void zindleTextMesh::SetTextureGradient(int32_t value) {
    data.textureGradient = value;
    Changed(false);
}

void zindleTextMesh::SetSpacing(float value) {
    // Compares the raw value, not Spacing(), which doubles it on a high-density display. Writing
    // back what Spacing() returned there would store 4 for a spacing of 2.
    if (data.spacing == value) return;
    data.spacing = value;
    Changed(true);
}

void zindleTextMesh::SetLineSpacing(float value) {
    if (data.lineSpacing == value) return;
    data.lineSpacing = value;
    Changed(false);
}

void zindleTextMesh::SetMaxTextLength(float value) {
    if (data.maxTextLength == value) return;
    data.maxTextLength = value;
    Changed(true);
}

void zindleTextMesh::SetMaxTextHeight(float value) {
    if (data.maxTextHeight == value) return;
    data.maxTextHeight = value;
    Changed(true);
}

void zindleTextMesh::SetBreakMode(zindleTextMeshData::LineBreakMode value) {
    if (data.breakMode == value) return;
    data.breakMode = value;
    Changed(true);
}

void zindleTextMesh::SetShouldScaleInCellSize(bool value) {
    if (data.shouldScaleInCellSize == value) return;
    data.shouldScaleInCellSize = value;
    Changed(true);
}

void zindleTextMesh::SetDisableNumberGrouping(bool value) {
    if (data.disableNumberGrouping == value) return;
    data.disableNumberGrouping = value;
    Changed(true);
}

void zindleTextMesh::SetUseShortNumbers(bool value) {
    if (data.useShortNumbers == value) return;
    data.useShortNumbers = value;
    Changed(true);
}

int32_t zindleTextMesh::SortingOrder() {
    engine::MeshRenderer* renderer = CachedRenderer();
    return renderer ? renderer->SortingOrder() : data.renderLayer;
}

void zindleTextMesh::SetSortingOrder(int32_t order) {
    engine::MeshRenderer* renderer = CachedRenderer();
    // Without a renderer nothing is stored, not even in the data. The new renderLayer reaches the
    // z of the mesh bounds only at the next commit, as no rebuild is requested here.
    if (!renderer || renderer->SortingOrder() == order) return;
    data.renderLayer = order;
    renderer->SetSortingOrder(order);
}

void zindleTextMesh::SetRendererEnabled(bool enabled) {
    if (engine::MeshRenderer* renderer = CachedRenderer()) renderer->SetEnabled(enabled);
}

void zindleTextMesh::SetNeedUpdate(UpdateFlags flags) {
    // Must be read before the flags are merged: only the step from no flags to some queues the
    // object, so many property writes between two commits make one queue entry.
    const bool wasClear = updateFlags == UpdateFlags::UpdateNone;
    updateFlags = static_cast<UpdateFlags>(static_cast<int32_t>(updateFlags) | static_cast<int32_t>(flags));
    if (wasClear && updateFlags != UpdateFlags::UpdateNone) ZindleUpdateManager::QueueCommit(this);
}

void zindleTextMesh::RebuildAll() {
    UpdateMaterial();
    SetNeedUpdate(UpdateFlags::UpdateAll);
}

void zindleTextMesh::UpdateMaterial() {
    // Both are tested because FontInst can return a separate font instance while data.font is
    // empty, and the material is taken from data.font.
    if (FontInst() && data.font) SetCurrentMaterial(data.font->MaterialInst());
}

std::array<engine::Vector3, 4> zindleTextMesh::LastLetterVertices() {
    std::array<engine::Vector3, 4> corners{};
    // RequiredCharactersCount can be raised by prewarmedCharactersCount above the glyphs the text
    // has. A count of 5 gives slot 4, vertices 16 to 19. The size test below also covers a text
    // that has grown since the last commit, when the arrays are still short.
    const int32_t slot = data.RequiredCharactersCount() - 1;
    const auto first = static_cast<size_t>(slot) * 4;
    if (slot < 0 || first + 4 > vertices.size()) return corners;
    for (size_t i = 0; i < 4; ++i) corners[i] = vertices[first + i];
    return corners;
}

void zindleTextMesh::MakePixelPerfect() {
    const zindleFontData* font = data.font.get();
    ZindlePixelPerfectHelper::Camera used;
    const float s = ZindlePixelPerfectHelper::PixelPerfectScale(
        *GetGameObject(), font ? font->invOrthoSize : 1.0f, font ? font->halfTargetHeight : 1.0f, used);
    // The message does not stop the scaling; the computed scale is applied all the same.
    if (used == ZindlePixelPerfectHelper::Camera::Toolkit && font && font->version <= 0)
        framework::CustomDebug::LogError("Need to rebuild font.");
    SetScale(ZindlePixelPerfectHelper::WithSignsOf(s, data.UserScale()));
}

bool zindleTextMesh::UsesSpriteCollection(const zindleSpriteCollectionData* collection) const {
    if (data.font && data.font->spriteCollection) return data.font->spriteCollection.get() == collection;
    return true;
}

void zindleTextMesh::RepositionForCell(const LayoutCellInfo& info) {
    const float width = info.cellRect.width, height = info.cellRect.height;
    // The limit setters return early on an unchanged size, so laying out the same cell again keeps
    // the formatted text; the anchor setter still marks the mesh.
    SetMaxTextLength(width);
    SetMaxTextHeight(height);
    engine::Transform* transform = GetTransform();
    engine::Vector3 p = transform->LocalPosition();
    // Positions are measured from the cell's centre. In a 200 by 80 cell, Top gives y = 40 and
    // Left gives x = -100. An edge anchor changes just its own axis and keeps the other
    // coordinate; Center resets both.
    switch (info.anchor) {
        case AnchorType::Top:
            SetAnchor(engine::TextAnchor::UpperCenter);
            p.y = height / 2.0f;
            break;
        case AnchorType::Bottom:
            SetAnchor(engine::TextAnchor::LowerCenter);
            p.y = -height / 2.0f;
            break;
        case AnchorType::Left:
            SetAnchor(engine::TextAnchor::MiddleLeft);
            p.x = -width / 2.0f;
            break;
        case AnchorType::Right:
            SetAnchor(engine::TextAnchor::MiddleRight);
            p.x = width / 2.0f;
            break;
        case AnchorType::Center:
            SetAnchor(engine::TextAnchor::MiddleCenter);
            p.x = 0.0f;
            p.y = 0.0f;
            break;
    }
    transform->SetLocalPosition(p);
}

void zindleTextMesh::SetColors() {
    const engine::Color32 top(data.color);
    const engine::Color32 bottom(data.useGradient ? data.color2 : data.color);
    const bool premultiplied = data.font && data.font->premultipliedAlpha;
    const size_t count = std::min(colors.size(), untintedColors.size());
    // Reads the untinted colours and writes the other array, so tinting repeatedly does not
    // compound. The modulo relies on quads starting at vertex 0, with the last two vertices of
    // each being the bottom pair.
    for (size_t i = 0; i < count; ++i) {
        const engine::Color32& c = (i % 4) >= 2 ? bottom : top;
        const engine::Color32& u = untintedColors[i];
        // Alpha is worked out first because premultiplied channels are scaled by the tinted alpha.
        // Tint 200 on untinted 128 gives 100; with a resulting alpha of 128 and premultiplying, it
        // becomes 50. Products are divided by 255 each time, so results stay within a byte.
        const int alpha = c.a * u.a / 255;
        auto channel = [&](int tint, int untinted) {
            int value = tint * untinted / 255;
            if (premultiplied) value = value * alpha / 255;
            return static_cast<uint8_t>(value);
        };
        colors[i] = engine::Color32(channel(c.r, u.r), channel(c.g, u.g), channel(c.b, u.b),
                                    static_cast<uint8_t>(alpha));
    }
}

bool zindleTextMesh::DoNotUse__CommitInternal() {
    const IGlyphTable* font = FontInst();
    // Leaves updateFlags set, so later property writes do not queue the object a second time.
    if (!font) return false;
    zindleTextGeomGen::GeomData geom{&data, currentNumberOfCharacters};
    const int32_t required = geom.RequiredAllocatedCharacters();
    bool topologyChanged = false;
    // The required count is never below the current one, so this means growth. Going from 3 to 5
    // glyphs gives 20 vertices and 30 indices; going back to 3 keeps them and skips this block.
    if (required != currentNumberOfCharacters) {
        int32_t vertexCount = 0, indexCount = 0;
        zindleTextGeomGen::GetTextMeshGeomDesc(geom, vertexCount, indexCount);
        const auto count = static_cast<size_t>(vertexCount);
        if (count != vertices.size()) {
            vertices.assign(count, engine::Vector3::zero);
            uvs.assign(count, engine::Vector2::zero);
            colors.assign(count, engine::Color32());
            untintedColors.assign(count, engine::Color32());
            if (font->TextureGradients()) uv2.assign(count, engine::Vector2::zero);
            triangles.assign(static_cast<size_t>(indexCount), 0);
        }
        currentNumberOfCharacters = required;
        // Has to be updated before the fill below, which writes as many slots as this field says;
        // with the old value the new quads would stay empty.
        geom.currentAllocatedCharacters = required;
        zindleTextGeomGen::SetTextMeshIndices(geom, triangles, 0, 0);
        MeshClear();
        topologyChanged = true;
    }
    if (topologyChanged || (static_cast<int32_t>(updateFlags) & 1) != 0) {
        // A font with texture gradients may have been set after the arrays were sized for one
        // without, with no change in the glyph count.
        if (font->TextureGradients() && uv2.size() != vertices.size())
            uv2.assign(vertices.size(), engine::Vector2::zero);
        zindleTextGeomGen::SetTextMeshGeom(geom, vertices, uvs, uv2, untintedColors, 0);
        // Flooring and shifting are done in place, so they belong in the branch that has just
        // rewritten the positions; run on old ones they would add up with each commit. An x of 3.7
        // with a shift of 0.5 becomes 2.5.
        if (IsRoundShiftActive())
            for (engine::Vector3& v : vertices)
                v = engine::Vector3(std::floor(v.x), std::floor(v.y), std::floor(v.z)) - totalShift;
        // Added after flooring, so a fractional font offset is kept.
        const engine::Vector3 offset = data.font ? data.font->resultMeshCustomOffset : engine::Vector3::zero;
        if (offset.x != 0.0f || offset.y != 0.0f)
            for (engine::Vector3& v : vertices) v += offset;
    }
    // For a packed font the data's color and color2 are not multiplied in.
    if (font->IsPacked())
        colors = untintedColors;
    else
        SetColors();

    // The index list is emptied before the vertex arrays change size and filled again once the
    // vertices it refers to are in place.
    if (topologyChanged) SetMeshTriangles({});
    SetMeshVertices(vertices);
    SetMeshUV(uvs);
    SetMeshColors32(colors);
    // The size test also sends the indices when the mesh holds a different number of them although
    // the glyph slots did not change.
    if (topologyChanged || MeshTriangles().size() != triangles.size()) SetMeshTriangles(triangles);
    MeshRecalculateBounds();
    engine::Bounds bounds = MeshBounds();
    // Layer 5 puts the centre at z = -0.05. This has to follow the recalculation, which would
    // overwrite it.
    bounds.center.z = -static_cast<float>(data.renderLayer) * 0.01f;
    SetMeshBounds(bounds);
    // Cleared last, after which the next property write can queue the object again.
    updateFlags = UpdateFlags::UpdateNone;
    return true;
}

void zindleTextMesh::Awake() {
    zindleBaseMesh::Awake();
    if (data.font) defaultFontData = data.font;
    UpdateMaterial();
    // Changes made before the wake have queued it already.
    const bool queued = updateFlags != UpdateFlags::UpdateNone;
    updateFlags = UpdateFlags::UpdateAll;
    // Queued directly: the flags were just set by hand, so SetNeedUpdate would take the object for
    // already queued.
    if (!queued) ZindleUpdateManager::QueueCommit(this);
}

void DescribeType(lang::TypeBuilder<zindleTextMesh::UpdateFlags>& t) {
    t.Named("LegacyUI.zindleTextMesh+UpdateFlags")
        .Value("UpdateNone", zindleTextMesh::UpdateFlags::UpdateNone)
        .Value("UpdateAll", zindleTextMesh::UpdateFlags::UpdateAll);
}

// Only data is described; the arrays, glyph count and flags are working state that the commit
// derives from it.
void DescribeType(lang::TypeBuilder<zindleTextMesh>& t) {
    t.Named("LegacyUI.zindleTextMesh")
        .Base<zindleBaseMesh>()
        .Interface<IZindleCommit>()
        .Interface<IColorTextMesh>()
        .Interface<ILayoutCellHandler>()
        .Field("data", &zindleTextMesh::data);
}

}  // namespace legacy_ui
