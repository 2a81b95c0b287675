/*
 * Each frame the object's position joins a list of timed points, expired ones drop out, and the
 * whole mesh is built again from the list. Awake makes the mesh and the sideways offset that each
 * rebuild relies on, so it has to run before the first Update.
 */
#include "game/core/effects/MeshPath.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/time/Time.h"

namespace game {

void DescribeType(lang::TypeBuilder<MeshPath>& t) {
    t.Named("Game.MeshPath")
        .Base<engine::Behaviour>()
        .Field("shouldUseGradient", &MeshPath::shouldUseGradient)
        .Field("color", &MeshPath::color)
        .Field("rotationAngle", &MeshPath::rotationAngle)
        .Field("lifetime", &MeshPath::lifetime)
        .Field("size", &MeshPath::size);
}

void MeshPath::Awake() {
    mesh_ = std::make_shared<engine::Mesh>();
    mesh_->SetName("MeshPath");
    mesh_->MarkDynamic();
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = GetGameObject()->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh_);
    // The offset is worked out once, so later changes to `rotationAngle` or `size` do not reach
    // the ribbon. With size 0.1, an angle of 0 gives (0.1, 0) and 90 gives about (0, 0.1).
    const float radians = rotationAngle * engine::Mathf::Deg2Rad;
    rotationOffsetX_ = size * std::cos(radians);
    rotationOffsetY_ = size * std::sin(radians);
}

void MeshPath::Update() {
    const float dt = engine::Time::DeltaTime();
    for (Point& point : points_) point.time -= dt;
    std::erase_if(points_, [](const Point& point) { return point.time < 0.0f; });
    // The new point goes in after the ageing and the removal, so it starts with its full lifetime
    // and the list is never empty when RebuildMesh reads its front.
    points_.insert(points_.begin(), Point{GetTransform()->Position(), lifetime});
    RebuildMesh();
}

void MeshPath::RebuildMesh() {
    mesh_->Clear();
    const size_t n = points_.size();
    // The front is the position just recorded, so subtracting it puts the ribbon's head at the
    // mesh's origin.
    const engine::Vector3 origin = points_.front().position;
    const engine::Vector3 across{rotationOffsetX_, rotationOffsetY_, 0.0f};

    std::vector<engine::Vector3> vertices(2 * n);
    std::vector<engine::Vector2> uv(2 * n);
    for (size_t k = 0; k < n; ++k) {
        const engine::Vector3 r = points_[k].position - origin;
        // Point k owns vertices 2k and 2k + 1, one on each side; the triangle indices below depend
        // on this layout.
        vertices[2 * k] = r + across;
        vertices[2 * k + 1] = r - across;
        // A ribbon of one point has no length to run along: its v is 0.
        const float v = n > 1 ? static_cast<float>(k) / static_cast<float>(n - 1) : 0.0f;
        uv[2 * k] = {0.0f, v};
        uv[2 * k + 1] = {1.0f, v};
    }

    std::vector<int> triangles;
    triangles.reserve(6 * (n > 0 ? n - 1 : 0));
    // Writing the test as i + 1 < n avoids n - 1, which would wrap around for an unsigned zero. A
    // single point gives no triangles.
    for (size_t i = 0; i + 1 < n; ++i) {
        const int c = static_cast<int>(2 * i);
        const engine::Vector3& p = vertices[2 * i];
        const engine::Vector3& q = vertices[2 * i + 1];
        const engine::Vector3& r = vertices[2 * i + 2];
        // Both triangles of a segment face the same way whichever way the ribbon turns.
        const float cross = (p.x - q.x) * (p.y - r.y) - (p.y - q.y) * (p.x - r.x);
        // For p (0.1, 0), q (-0.1, 0) and r (0.1, -1) the cross is 0.2 and the order p, r, q is
        // clockwise. With r at (0.1, 1) it is -0.2, and q, r, p is clockwise too.
        if (cross > 0.0f)
            triangles.insert(triangles.end(), {c, c + 2, c + 1, c + 2, c + 3, c + 1});
        else
            triangles.insert(triangles.end(), {c + 1, c + 2, c, c + 1, c + 3, c + 2});
    }

    mesh_->SetVertices(std::move(vertices));
    mesh_->SetUv(uv);
    mesh_->SetTriangles(std::move(triangles));
    if (shouldUseGradient) {
        const engine::Color32 head(color.Evaluate(0.0f));
        const engine::Color32 tail(color.Evaluate(1.0f));
        std::vector<engine::Color> colors(uv.size());
        for (size_t i = 0; i < uv.size(); ++i)
            colors[i] = engine::Color(engine::Color32::Lerp(head, tail, uv[i].y));
        // The colours follow v, so both vertices of a point match; with three points the middle
        // one is halfway between head and tail.
        mesh_->SetColors(std::move(colors));
    }
}

}  // namespace game
