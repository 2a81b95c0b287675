/*
 * Computes the grid lines of a nine-slice in space and in texture coordinates, and the triangles
 * that join its sixteen vertices.
 */
#include "platform/engine/render/NineSlice.h"

#include "platform/engine/render/Sprite.h"

namespace engine {

NineSlice NineSlice::Of(const Sprite& s, const Rect& r, float unitsPerPixel) {
    const SpriteBorder& b = s.Border();
    float left = b.left * unitsPerPixel, right = b.right * unitsPerPixel;
    float bottom = b.bottom * unitsPerPixel, top = b.top * unitsPerPixel;
    // Borders of 30 and 10 over a width of 20 shrink by 0.5 to 15 and 5. The second test avoids
    // dividing by zero when the width is negative and there are no borders.
    if (left + right > r.width && left + right > 0.0f) {
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    NineSlice n;
    const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
    Rect uv = s.UvRect();
    float tw = static_cast<float>(s.Texture()->Width()), th = static_cast<float>(s.Texture()->Height());
    // Taken from the unshrunk border, so a squeezed border still shows all its texels: 8 of 64
    // pixels is 0.125.
    const float us[4] = {uv.XMin(), uv.XMin() + b.left / tw, uv.XMax() - b.right / tw, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + b.bottom / th, uv.YMax() - b.top / th, uv.YMax()};
    for (int i = 0; i < 4; ++i) {
        n.xs[i] = xs[i];
        n.ys[i] = ys[i];
        n.us[i] = us[i];
        n.vs[i] = vs[i];
    }
    return n;
}

int NineSlice::Indices(uint32_t (&out)[54], bool fillCenter) {
    int n = 0;
    for (uint32_t j = 0; j < 3; ++j)
        for (uint32_t i = 0; i < 3; ++i) {
            if (!fillCenter && i == 1 && j == 1) continue;
            // The middle cell has a = 5 and gives 5, 6, 10 and 5, 10, 9.
            uint32_t a = j * 4 + i;
            const uint32_t quad[6] = {a, a + 1, a + 5, a, a + 5, a + 4};
            for (uint32_t q : quad) out[n++] = q;
        }
    return n;
}

}  // namespace engine
