/*
 * Builds sprites only through Create, which checks the texture, rect, scale and border before
 * making the object, so the size and coordinate methods can divide without checks of their own.
 * The shorter Create measures the whole texture and hands over to the full one. DescribeType
 * attaches a loader that turns a resource path into a sprite or a message saying why it could not.
 */
#include "platform/engine/render/Sprite.h"

#include "platform/engine/render/Sprites.h"
#include "platform/engine/resources/DataHooks.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) throw lang::ArgumentNullException("texture");
    // The rect may touch the texture's far edges but not pass them: x 192 with width 64 fits a
    // texture 256 wide.
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.x < 0.0f || rect.y < 0.0f ||
        rect.XMax() > static_cast<float>(texture->Width()) ||
        rect.YMax() > static_cast<float>(texture->Height()))
        throw lang::ArgumentOutOfRangeException("rect", "Sprite: the rect must lie inside the texture.");
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(pixelsPerUnit > 0.0f))
        throw lang::ArgumentOutOfRangeException("pixelsPerUnit", "Sprite: pixelsPerUnit must be above 0.");
    // Opposite borders may meet, leaving no middle, but not overlap.
    if (border.left < 0.0f || border.right < 0.0f || border.bottom < 0.0f || border.top < 0.0f ||
        border.left + border.right > rect.width || border.bottom + border.top > rect.height)
        throw lang::ArgumentOutOfRangeException("border", "Sprite: the border must fit inside the rect.");
    std::shared_ptr<Sprite> s(new Sprite());
    // The name must be read before the next line moves the texture pointer away.
    s->name_ = texture->Name();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border) {
    // Checked here too, because the size is read before the full Create runs.
    if (!texture) throw lang::ArgumentNullException("texture");
    Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, pivot, pixelsPerUnit, border);
}

Rect Sprite::LocalBounds() const {
    Vector2 size = Size();
    // A 200 by 100 pixel rect at 100 pixels per unit with pivot (0.5, 0) gives x -1, y 0, width 2,
    // height 1.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect Sprite::UvRect() const {
    float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    // In a texture 256 wide, a rect with x 64 and width 128 gives x 0.25 and width 0.5.
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

void DescribeType(lang::TypeBuilder<Sprite>& t) {
    t.Named("Engine.Sprite")
        .Attribute(detail::kByPathKey,
                   detail::ByPathLoader{[](const std::string& path, std::string& problem) {
                       if (!Resources::IsResourcePath(path)) {
                           problem = "'" + path + "' is not a resource path";
                           return std::shared_ptr<void>();
                       }
                       std::shared_ptr<void> sprite = Sprites::Load(path);
                       if (!sprite) problem = "no sprite at '" + path + "'";
                       return sprite;
                   }});
}

void DescribeType(lang::TypeBuilder<SpriteBorder>& t) {
    t.Named("Engine.SpriteBorder")
        .Field("left", &SpriteBorder::left)
        .Field("bottom", &SpriteBorder::bottom)
        .Field("right", &SpriteBorder::right)
        .Field("top", &SpriteBorder::top);
}

}  // namespace engine
