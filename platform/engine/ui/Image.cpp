/*
 * Builds the mesh of a sprite on a canvas and reports the sizes it asks of a layout.
 * OnPopulateMesh takes the rectangle from DrawingRect, then emits nine slices, a partial fill or
 * one plain rectangle. PopulateFilled works in a unit square and maps each point to both the
 * rectangle and the texture, so shape and picture are cut alike; RadialSweep and LeaveSquare give
 * it the angles and rim points. Native size, preferred sizes and slice borders share the
 * PixelsPerUnit scale.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/NineSlice.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// Serves both as a length in the unit square and as an angle in degrees.
constexpr float kEpsilon = 1e-4f;

// Where the line from `c` at `degrees` leaves the unit square (c inside it or on its edge).
Vector2 LeaveSquare(Vector2 c, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vector2 d(std::cos(a), std::sin(a));
    // Each direction component gives the distance to the edge it heads for, and the nearest edge
    // wins. From (0.5, 0.5) at 0 degrees t is 0.5 and the point (1, 0.5). Components near zero are
    // skipped, since dividing by them would give meaningless distances.
    float t = Mathf::Infinity;
    if (d.x > kEpsilon) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -kEpsilon) t = std::min(t, -c.x / d.x);
    if (d.y > kEpsilon) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -kEpsilon) t = std::min(t, -c.y / d.y);
    if (!std::isfinite(t)) t = 0.0f;
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// The span carries no direction; the caller applies the sign for clockwise or counter-clockwise.
struct Sweep {
    Vector2 centre;
    float start = 0.0f;  ///< degrees, counter-clockwise from +x
    float span = 360.0f;
};

// The centre and the starting direction of a radial fill; `inward` points into the square from the centre.
Sweep RadialSweep(FillMethod method, int origin, bool clockwise) {
    Sweep s;
    float inward = 0.0f, half = 0.0f;
    switch (method) {
        case FillMethod::Radial90: {
            static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float inwards[4] = {45.0f, -45.0f, -135.0f, 135.0f};
            // SetFillOrigin stores any integer, so the clamp keeps the table index in range.
            int o = std::clamp(origin, 0, 3);
            s.centre = centres[o];
            inward = inwards[o];
            half = 45.0f;
            s.span = 90.0f;
            break;
        }
        case FillMethod::Radial180: {
            static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float inwards[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            int o = std::clamp(origin, 0, 3);
            s.centre = centres[o];
            inward = inwards[o];
            half = 90.0f;
            s.span = 180.0f;
            break;
        }
        // A full circle has no inward side, so both directions start at the same angle.
        default: {
            static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // Bottom, Right, Top, Left
            s.centre = {0.5f, 0.5f};
            s.start = starts[std::clamp(origin, 0, 3)];
            s.span = 360.0f;
            return s;
        }
    }
    // The sweep starts at one side of the open angle and crosses it. Radial90 from the bottom left
    // has inward 45: clockwise runs from 90 down to 0, counter-clockwise from 0 up to 90.
    s.start = clockwise ? inward + half : inward - half;
    return s;
}

}  // namespace

void Image::SetFillMethod(FillMethod method) {
    // The same number names another side under another method: 1 is Right for Horizontal but
    // TopLeft for Radial90.
    if (method != fillMethod_) fillOrigin_ = 0;
    fillMethod_ = method;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

float Image::PixelsPerUnit() const {
    float sprite = sprite_ ? sprite_->PixelsPerUnit() : 100.0f;
    Canvas* canvas = GetCanvas();
    float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    // A sprite at 200 on a canvas at 100 gives 2, so 64 sprite pixels cover 32 canvas units.
    return sprite / reference * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform* rt = GetRectTransform();
    float ppu = PixelsPerUnit();
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(sprite_->TextureRect().Size() / ppu);
}

float Image::PreferredWidth() const {
    if (!sprite_) return 0.0f;
    // Only the borders keep their size, so the middle asks for nothing; a sliced sprite without a
    // border prefers 0.
    if (type_ == ImageType::Sliced)
        return (sprite_->Border().left + sprite_->Border().right) / PixelsPerUnit();
    return sprite_->TextureRect().width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    if (!sprite_) return 0.0f;
    if (type_ == ImageType::Sliced)
        return (sprite_->Border().bottom + sprite_->Border().top) / PixelsPerUnit();
    return sprite_->TextureRect().height / PixelsPerUnit();
}

Rect Image::DrawingRect() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt->GetRect();
    // The size checks here and below also keep the ratios from dividing by zero.
    if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    Vector2 size = sprite_->TextureRect().Size();
    if (size.x <= 0.0f || size.y <= 0.0f) return r;
    float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
    Vector2 pivot = rt->Pivot();
    // A sprite of 200 by 100 in a 100 by 100 rectangle becomes 50 high; the spare 50 is split by
    // the pivot, so 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Color32 color(DrawColor());
    Rect r = DrawingRect();
    Rect uv = sprite_ ? sprite_->UvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    vh.UseTexture(sprite_ ? sprite_->Texture() : nullptr);
    if (type_ == ImageType::Sliced && sprite_ && !sprite_->Border().IsZero()) {
        NineSlice grid = NineSlice::Of(*sprite_, r, 1.0f / PixelsPerUnit());
        uint32_t first = 0;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                // Vertices go in row by row from the bottom left, and the first one's index
                // offsets the slice indices, as the helper may already hold vertices.
                uint32_t index = vh.AddVert({grid.xs[i], grid.ys[j]}, color, {grid.us[i], grid.vs[j]});
                if (i == 0 && j == 0) first = index;
            }
        // Nine cells of two triangles need 54 indices; n tells how many are in use.
        uint32_t idx[54];
        int n = NineSlice::Indices(idx, fillCenter_);
        for (int k = 0; k < n; k += 3) vh.AddTriangle(first + idx[k], first + idx[k + 1], first + idx[k + 2]);
        return;
    }
    if (type_ == ImageType::Filled) {
        PopulateFilled(vh, r, uv, color);
        return;
    }
    vh.AddRect(r, uv, color);
}

void Image::PopulateFilled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 color) const {
    if (fillAmount_ <= 0.0f) return;
    // Unit-square points to the rectangle and to the texture.
    auto place = [&](Vector2 p) { return Vector2(r.x + p.x * r.width, r.y + p.y * r.height); };
    auto texel = [&](Vector2 p) { return Vector2(uv.x + p.x * uv.width, uv.y + p.y * uv.height); };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        // Any origin other than 1 counts as the left or bottom side. An amount of 0.25 covers 0 to
        // 0.25 from there, or 0.75 to 1 from the far side.
        bool fromEnd = fillOrigin_ == 1;
        float lo = fromEnd ? 1.0f - fillAmount_ : 0.0f, hi = fromEnd ? 1.0f : fillAmount_;
        Vector2 a = horizontal ? Vector2(lo, 0.0f) : Vector2(0.0f, lo);
        Vector2 b = horizontal ? Vector2(hi, 1.0f) : Vector2(1.0f, hi);
        Rect part = Rect::MinMaxRect(place(a).x, place(a).y, place(b).x, place(b).y);
        Rect partUv = Rect::MinMaxRect(texel(a).x, texel(a).y, texel(b).x, texel(b).y);
        vh.AddRect(part, partUv, color);
        return;
    }
    // Radial: a fan from the centre through the square's corners that lie inside the swept angle.
    Sweep s = RadialSweep(fillMethod_, fillOrigin_, fillClockwise_);
    // Angles grow counter-clockwise, so a clockwise sweep subtracts.
    float sign = fillClockwise_ ? -1.0f : 1.0f;
    float swept = s.span * fillAmount_;
    std::vector<std::pair<float, Vector2>> rim;  // relative angle, point
    rim.push_back({0.0f, LeaveSquare(s.centre, s.start)});
    static const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vector2 q : corners) {
        Vector2 d = q - s.centre;
        // In Radial90 the centre is itself a corner and has no direction from there.
        if (std::fabs(d.x) < kEpsilon && std::fabs(d.y) < kEpsilon) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Degrees travelled from the start to this corner. The 720 keeps the value positive, as
        // fmod keeps the sign of its input. For a clockwise Radial360 from the bottom, start is
        // -90 and the lower left corner lies at -135, which gives 765 and then 45.
        float rel = std::fmod(sign * (angle - s.start) + 720.0f, 360.0f);
        // Corners at either end of the sweep are left out, because the start and end points
        // already cover them.
        if (rel > kEpsilon && rel < swept - kEpsilon) rim.push_back({rel, q});
    }
    // The fan needs its rim in sweep order. The start point stays first and the end point is added
    // after sorting. Half of that Radial360 passes the corners at 45 and 135, then ends at 180 in
    // the top middle.
    std::sort(rim.begin() + 1, rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rim.push_back({swept, LeaveSquare(s.centre, s.start + sign * swept)});
    uint32_t centre = vh.AddVert(place(s.centre), color, texel(s.centre));
    uint32_t previous = vh.AddVert(place(rim[0].second), color, texel(rim[0].second));
    for (size_t i = 1; i < rim.size(); ++i) {
        uint32_t next = vh.AddVert(place(rim[i].second), color, texel(rim[i].second));
        // Keep every triangle counter-clockwise on screen.
        if (fillClockwise_)
            vh.AddTriangle(centre, next, previous);
        else
            vh.AddTriangle(centre, previous, next);
        // Neighbouring triangles share this rim vertex.
        previous = next;
    }
}

void DescribeType(lang::TypeBuilder<ImageType>& t) {
    t.Named("Engine.Image.Type")
        .Value("Simple", ImageType::Simple)
        .Value("Sliced", ImageType::Sliced)
        .Value("Filled", ImageType::Filled);
}

void DescribeType(lang::TypeBuilder<FillMethod>& t) {
    t.Named("Engine.Image.FillMethod")
        .Value("Horizontal", FillMethod::Horizontal)
        .Value("Vertical", FillMethod::Vertical)
        .Value("Radial90", FillMethod::Radial90)
        .Value("Radial180", FillMethod::Radial180)
        .Value("Radial360", FillMethod::Radial360);
}

// fillOrigin is registered as a plain integer, because the origin enum it belongs to depends on
// fillMethod.
void DescribeType(lang::TypeBuilder<Image>& t) {
    t.Named("Engine.Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite_)
        .Field("type", &Image::type_)
        .Field("preserveAspect", &Image::preserveAspect_)
        .Field("fillCenter", &Image::fillCenter_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
}

}  // namespace engine
