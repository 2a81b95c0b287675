/*
 * Shows a pooled pickup text for one life. Init places it, starts the rise and the colour fade and
 * launches the Release routine; all three run for lifeTime, so the text goes back to its pool as
 * the tweens end. KillTweens clears both tweens when the object is disabled and again before a new
 * run.
 */
#include "game/core/currency/IngameCurrencyCollectText.h"

#include "framework/pools/ObjectPoolHelper.h"
#include "game/core/util/FloatExtension.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/sdk/tween/ColorTargets.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

IngameCurrencyCollectText::IngameCurrencyCollectText() {
    RegisterRoutine("Release", &IngameCurrencyCollectText::Release);
}

void IngameCurrencyCollectText::Init(const engine::Vector3& position, float price) {
    // Tweens left from an earlier use would compete with the new ones for position and colour.
    KillTweens();
    engine::Transform* transform = GetTransform();
    transform->SetPosition(position);
    // Only y changes: from -4 to a finishPositionY of -2 it rises 2 units.
    move_ = sdk::Tweens::Move(transform, {position.x, finishPositionY, position.z}, lifeTime);
    if (engine::TextMesh* mesh = text.Get()) {
        // Set before the fade starts, since an earlier use may have left the mesh at finishColor.
        mesh->SetColor(startColor);
        mesh->SetText("+" + FloatExtension::ToShortFormat(price, false));
        fade_ = sdk::Tweens::Color(sdk::ColorTarget(mesh), finishColor, lifeTime);
        fade_->SetEase(sdk::Ease::Linear);
    }
    StartCoroutine("Release");
}

engine::Routine IngameCurrencyCollectText::Release() {
    co_await engine::WaitForSeconds{lifeTime};
    framework::ObjectPoolHelper::ReturnToPool(GetGameObject());
}

void IngameCurrencyCollectText::OnDisable() {
    KillTweens();
}

void IngameCurrencyCollectText::KillTweens() {
    if (move_) move_->Kill();
    if (fade_) fade_->Kill();
    move_.reset();
    fade_.reset();
}

void DescribeType(lang::TypeBuilder<IngameCurrencyCollectText>& t) {
    t.Named("Game.IngameCurrencyCollectText")
        .Base<engine::Behaviour>()
        .Field("lifeTime", &IngameCurrencyCollectText::lifeTime)
        .Field("finishPositionY", &IngameCurrencyCollectText::finishPositionY)
        .Field("startColor", &IngameCurrencyCollectText::startColor)
        .Field("finishColor", &IngameCurrencyCollectText::finishColor)
        .Field("text", &IngameCurrencyCollectText::text);
}

}  // namespace game
