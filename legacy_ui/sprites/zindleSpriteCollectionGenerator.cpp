/*
 * Turns a region of a texture into a collection holding one quad sprite. Every input is checked
 * first, so the arithmetic that follows can divide and scale without further tests. Positions come
 * from the region's size, the anchor and the texel size, while uvs come from the region's place in
 * the texture. The quad, its bounds and its own material then go into a new collection that the
 * caller shares ownership of.
 */
#include "legacy_ui/sprites/zindleSpriteCollectionGenerator.h"

#include <cmath>
#include <string>

#include "framework/util/CustomDebug.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {

bool Finite(float value) {
    return std::isfinite(value);
}

/// Why the inputs cannot make a sprite; empty when they can.
std::string Fault(const engine::Texture2D* texture, const zindleSpriteCollectionSize& size,
                  const engine::Rect& region, const engine::Vector2& anchor) {
    // The null test comes first because the region test below reads the texture's size.
    if (!texture) return "no texture";
    // Finiteness is tested explicitly because NaN <= 0 is false, so a NaN size would pass the sign
    // tests alone.
    if (!Finite(size.orthoSize) || !Finite(size.targetHeight) || size.orthoSize <= 0.0f ||
        size.targetHeight <= 0.0f)
        return "the collection size needs a positive orthoSize and targetHeight";
    if (!Finite(region.x) || !Finite(region.y) || !Finite(region.width) || !Finite(region.height))
        return "the region is not a finite rectangle";
    if (region.width <= 0.0f || region.height <= 0.0f) return "the region is empty";
    // A region may touch the far edges: in a texture 64 wide, x 32 with width 32 passes and width
    // 33 does not.
    if (region.x < 0.0f || region.y < 0.0f || region.XMax() > static_cast<float>(texture->Width()) ||
        region.YMax() > static_cast<float>(texture->Height()))
        return "the region is not inside the texture";
    if (!Finite(anchor.x) || !Finite(anchor.y)) return "the anchor is not a finite point";
    // Both are positive and finite, but their quotient may still leave the floats.
    if (!Finite(size.TexelSize()) || size.TexelSize() <= 0.0f)
        return "the collection size gives no texel size";
    return {};
}

}  // namespace

std::shared_ptr<zindleSpriteCollectionData> zindleSpriteCollectionGenerator::CreateFromTexture(
    std::shared_ptr<engine::Texture2D> texture, const zindleSpriteCollectionSize& size,
    const engine::Rect& region, const engine::Vector2& anchor) {
    // Chosen before the checks because the error message uses it, so it must also cope with a null
    // or unnamed texture.
    const std::string name = texture && !texture->Name().empty() ? texture->Name() : std::string("texture");
    if (const std::string fault = Fault(texture.get(), size, region, anchor); !fault.empty()) {
        framework::CustomDebug::LogError("Cannot make a sprite of " + name + ": " + fault + ".");
        return nullptr;
    }
    const float texel = size.TexelSize();
    const float texWidth = static_cast<float>(texture->Width()),
                texHeight = static_cast<float>(texture->Height());
    // Subtracting the anchor puts it at the local origin. A 64 x 32 region anchored at (16, 0)
    // with a texel of 0.5 spans x from -8 to 24 and y from 0 to 16.
    const float x0 = -anchor.x * texel, y0 = -anchor.y * texel;
    const float x1 = (region.width - anchor.x) * texel, y1 = (region.height - anchor.y) * texel;
    // Uvs are fractions of the whole texture: x 16 and width 32 in a texture 64 wide give 0.25 to
    // 0.75.
    const float u0 = region.x / texWidth, v0 = region.y / texHeight;
    const float u1 = region.XMax() / texWidth, v1 = region.YMax() / texHeight;

    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->SetMainTexture(texture);

    zindleSpriteDefinition definition;
    definition.name = name;
    definition.positions = {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}};
    definition.uvs = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    // Both triangles share the diagonal from corner 0 to corner 3 and wind the same way, so they
    // face the same side.
    definition.indices = {0, 3, 1, 2, 3, 0};
    const engine::Vector3 centre((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0.0f);
    const engine::Vector3 extent(x1 - x0, y1 - y0, 0.0f);
    definition.boundsData = {centre, extent};
    // Nothing is trimmed from the region, so both boxes are the same.
    definition.untrimmedBoundsData = {centre, extent};
    definition.texelSize = {texel, texel};
    // Set directly, since the collection's list of authored materials stays empty.
    definition.materialInst = material;

    auto collection = std::make_shared<zindleSpriteCollectionData>();
    collection->SetName(name);
    collection->spriteDefinitions.push_back(std::move(definition));
    // These two values encode the texel size as 1 / (invOrthoSize * halfTargetHeight): orthoSize 5
    // and targetHeight 500 give 0.2 and 250, hence 0.02.
    collection->invOrthoSize = 1.0f / size.orthoSize;
    collection->halfTargetHeight = size.targetHeight * 0.5f;
    return collection;
}

void DescribeType(lang::TypeBuilder<zindleSpriteCollectionSize>& t) {
    t.Named("LegacyUI.zindleSpriteCollectionSize")
        .Field("orthoSize", &zindleSpriteCollectionSize::orthoSize)
        .Field("targetHeight", &zindleSpriteCollectionSize::targetHeight);
}

}  // namespace legacy_ui
