/*
 * Turns a polyline into one mitred ribbon of triangles. The points are first cleaned and, for a
 * loop, closed; then running lengths give each point its share of the line, and each point yields
 * one vertex on either side, styled at that share. The steps build on each other, so the closing
 * point must be in place before lengths are measured.
 */
#include "platform/engine/render/LineStrip.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {
// Joins sharper than this keep a mitre no longer than 1 / kMinMitre half-widths.
constexpr float kMinMitre = 0.25f;
}  // namespace

bool AddLineStrip(DrawList& list, const SortKey& key, std::shared_ptr<const Texture2D> texture,
                  const std::vector<Vector3>& input, const LineStyle& style, int source) {
    // Repeated points give no direction; drop them.
    std::vector<Vector2> pts;
    pts.reserve(input.size() + 1);
    for (const Vector3& p : input)
        if (pts.empty() || (Vector2(p) - pts.back()).SqrMagnitude() > 1e-12f) pts.emplace_back(p);
    bool loop = style.loop && pts.size() > 2;
    // An input that already repeats its first point at the end loses it here, so the closing point
    // added below is the only one.
    if (loop && (pts.front() - pts.back()).SqrMagnitude() <= 1e-12f) pts.pop_back();
    if (pts.size() < 2) return false;
    if (loop) pts.push_back(pts.front());
    const size_t n = pts.size();

    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (pts[i] - pts[i - 1]).Magnitude();
    float total = along.back() > 0.0f ? along.back() : 1.0f;

    std::vector<DrawVertex> v;
    v.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        Vector2 prev, next;
        // Both copies of the closing point get the same directions, so the ribbon's two ends meet
        // on one mitre.
        if (loop && (i == 0 || i == n - 1)) {
            prev = (pts[0] - pts[n - 2]).Normalized();
            next = (pts[1] - pts[0]).Normalized();
        } else {
            prev = i > 0 ? (pts[i] - pts[i - 1]).Normalized() : (pts[1] - pts[0]).Normalized();
            next = i + 1 < n ? (pts[i + 1] - pts[i]).Normalized() : prev;
        }
        Vector2 normal = Vector2::Perpendicular(prev);
        Vector2 mitre = Vector2::Perpendicular((prev + next).Normalized());
        if (mitre.SqrMagnitude() < 1e-12f) mitre = normal;  // a full turn back
        // At a right-angled bend the dot product is 0.707, so the offset grows to 1.414
        // half-widths and the ribbon keeps its width.
        float scale = 1.0f / std::max(Vector2::Dot(mitre, normal), kMinMitre);
        float t = along[i] / total;
        float half = std::max(style.width(t), 0.0f) * 0.5f * scale;
        Color32 c(style.color(t) * style.tint);
        v.push_back({pts[i] + mitre * half, c, {t, 1.0f}});
        v.push_back({pts[i] - mitre * half, c, {t, 0.0f}});
    }
    std::vector<uint32_t> idx;
    idx.reserve((n - 1) * 6);
    for (uint32_t i = 0; i + 1 < n; ++i) {
        uint32_t a = i * 2;
        const uint32_t quad[6] = {a, a + 1, a + 3, a, a + 3, a + 2};
        idx.insert(idx.end(), quad, quad + 6);
    }
    list.AddTriangles(key, std::move(texture), v, idx, {}, source);
    return true;
}

}  // namespace engine::detail
