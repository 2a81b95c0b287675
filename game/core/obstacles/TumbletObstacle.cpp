/*
 * Moves an obstacle round a target by keeping one angle, which Update advances each frame and
 * turns into both position and rotation. Awake sets that angle and the health, TweenScaleCallback
 * makes the obstacle hittable, and PictureOutline supplies the collider's shape.
 */
#include "game/core/obstacles/TumbletObstacle.h"

#include <cmath>

#include "game/core/balance/Levels.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/profile/Player.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/time/Time.h"

namespace game {
namespace {

/// An octagon inside the picture's rectangle: the outline a round obstacle is hit by.
std::vector<engine::Vector2> PictureOutline(const engine::SpriteRenderer* picture) {
    // An empty result tells the caller to leave the new collider's points as they are.
    if (!picture || !picture->GetSprite()) return {};
    engine::Rect r = picture->GetSprite()->LocalBounds();
    engine::Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f}, e{r.width * 0.5f, r.height * 0.5f};
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 8; ++i) {
        // Corners sit at 22.5, 67.5, 112.5 degrees and so on, so flat edges face the four sides.
        // For a 4 by 2 picture centred on 0, the first corner is about (1.85, 0.38).
        float a = static_cast<float>(i) * engine::Mathf::PI / 4.0f + engine::Mathf::PI / 8.0f;
        points.push_back({c.x + e.x * std::cos(a), c.y + e.y * std::sin(a)});
    }
    return points;
}

}  // namespace

void TumbletObstacle::Awake() {
    angle_ = startPosAngle * engine::Mathf::Deg2Rad;
    Health = SelectorLevels::GetLevels().GetHealthTumbletObstacle(Player::Level());
}

void TumbletObstacle::Update() {
    // Advances even without a target, so the angle does not depend on when one is set.
    angle_ += rotateSpeed * engine::Time::DeltaTime();
    engine::Transform* figure = target.Get();
    if (!figure) return;
    engine::Vector3 centre = figure->Position();
    engine::Transform* transform = GetTransform();
    transform->SetLocalPosition(
        {centre.x + circleRadius * std::sin(angle_), centre.y + circleRadius * std::cos(angle_), centre.z});
    // Negated because a positive z rotation turns anticlockwise; a quarter turn gives -90.
    transform->SetLocalEulerAngles({0.0f, 0.0f, -angle_ * engine::Mathf::Rad2Deg});
}

void TumbletObstacle::TweenScaleCallback() {
    // Keeps a repeated callback from adding a second collider.
    if (!GetComponent<engine::PolygonCollider2D>()) {
        auto* collider = GetGameObject()->AddComponent<engine::PolygonCollider2D>();
        std::vector<engine::Vector2> outline = PictureOutline(GetComponent<engine::SpriteRenderer>());
        if (!outline.empty()) collider->SetPoints(std::move(outline));
    }
    if (engine::TrailRenderer* trail = trai.Get()) trail->SetEnabled(true);
}

void DescribeType(lang::TypeBuilder<TumbletObstacle>& t) {
    t.Named("Game.TumbletObstacle")
        .Base<Obstacle>()
        .Field("startPosAngle", &TumbletObstacle::startPosAngle)
        .Field("circleRadius", &TumbletObstacle::circleRadius)
        .Field("rotateSpeed", &TumbletObstacle::rotateSpeed)
        .Field("trai", &TumbletObstacle::trai);
}

}  // namespace game
