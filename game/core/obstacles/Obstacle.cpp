/*
 * Start hides the obstacle, grows it into view and derives the damage steps from its starting
 * health. OnShellHit then drives the rest: it plays the hit effect, pays coins for the health
 * taken, reveals crack masks, pulses the scale and plays a rate-limited sound. Health, the mask
 * list and the count of revealed masks are shared between hits.
 */
#include "game/core/obstacles/Obstacle.h"

#include <algorithm>
#include <limits>

#include "game/core/audio/AudioManager.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/effects/CurveEase.h"
#include "game/core/effects/EffectPlayer.h"
#include "game/core/effects/ObstacleEffect.h"
#include "game/core/profile/Player.h"
#include "game/core/weapons/Shell.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteMask.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/time/Time.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

legacy_ui::TweenScale* Obstacle::Tween() const {
    // The assigned tween comes first; otherwise the one on this object is used, which may be null.
    if (legacy_ui::TweenScale* own = tween.Get()) return own;
    return GetComponent<legacy_ui::TweenScale>();
}

void Obstacle::Start() {
    coinSpawner_ = GetComponent<IngameCurrencySpawner>();
    trail_ = GetComponent<engine::TrailRenderer>();
    engine::Transform* transform = GetTransform();
    transform->SetLocalScale(engine::Vector3::zero);
    auto grow = sdk::Tweens::Scale(transform, engine::Vector3::one, appearDuration);
    EaseByCurve(grow->SetDelay(appearDelay).SetLink(GetGameObject()), appearCurve);
    grow->OnComplete([self = engine::Ref<Obstacle>(this)] {
        if (Obstacle* obstacle = self.Get()) obstacle->TweenScaleCallback();
    });
    if (engine::TrailRenderer* trail = trail_.Get()) {
        // The full width is saved before it is zeroed, since the routine needs it as its target.
        float width = trail->WidthMultiplier();
        trail->SetWidthMultiplier(0.0f);
        StartCoroutine(GrowTrail(width));
    }
    // Health has to hold its final starting value by now, because the hit share and the crack
    // steps are both measured against it.
    maxHealth_ = Health;
    // Health 100 with 4 masks gives 25 per step. The step is kept because the list shrinks as
    // masks are revealed; without masks there is no division.
    if (!damageMasks.empty()) healthDamageSegment_ = Health / static_cast<float>(damageMasks.size());
    for (const auto& mask : damageMasks)
        if (engine::SpriteMask* m = mask.Get()) m->SetEnabled(false);
}

engine::Routine Obstacle::GrowTrail(float widthMultiplier) {
    co_await engine::WaitForSeconds{appearDelay};
    float t = 0.0f;
    while (t < appearDuration) {
        if (engine::TrailRenderer* trail = trail_.Get())
            trail->SetWidthMultiplier(widthMultiplier * std::min(t, 1.0f));
        co_yield nullptr;
        t += engine::Time::DeltaTime();
    }
    // The loop ends on a time step rather than at an exact width, so the full width is set once
    // more.
    if (engine::TrailRenderer* trail = trail_.Get()) trail->SetWidthMultiplier(widthMultiplier);
}

void Obstacle::OnShellHit(const Shell& shell) {
    // Already going (its last coins on their way): nothing more to pay or to break.
    if (Health < 0.0f) return;
    const engine::Vector3 at = shell.GetTransform()->Position();
    const float damage = shell.Damage() * Player::GetAdditionalObstacleDamage();
    // A shadow shot skips only the particles; its damage, coins, cracks and sound go on as for
    // other shots.
    if (!shell.IsShadowShot()) {
        // Damage 30 against a maximum of 120 gives 0.25. Overkill is held at 1, and a maximum of
        // zero counts as 1 instead of being divided by.
        float part = maxHealth_ > 0.0f ? std::clamp(damage / maxHealth_, 0.0f, 1.0f) : 1.0f;
        EffectPlayer::Play(obstacleEffect, at, nullptr, [part](Effect& effect) {
            // The template may hold another kind of Effect, which then plays without a particle
            // count.
            if (auto* hit = dynamic_cast<ObstacleEffect*>(&effect)) hit->SetMaxParticlesPartEffect(part);
        });
    }
    // Coins are paid only for health that was there: with 30 left, a hit of 50 pays for 30. This
    // has to be worked out before the damage is subtracted.
    float value = (Health - damage > 0.0f ? damage : Health) * Player::GetObstacleCoins();
    Health -= damage;
    // The test matches the early return at the top: health of exactly 0 is not gone yet.
    const bool gone = Health < 0.0f;
    IngameCurrencySpawner* spawner = coinSpawner_.Get();
    // With no coins to speak of or no spawner, no callback will come, so a broken obstacle is
    // destroyed right here.
    if (std::abs(value) < 8.0f * std::numeric_limits<float>::epsilon() || !spawner) {
        if (gone) engine::Object::Destroy(GetGameObject());
    } else {
        // The callback may run after this method has returned, so it keeps a Ref to the object and
        // a copy of `gone`. A broken obstacle stays until the spawner calls back.
        engine::Ref<engine::GameObject> self = GetGameObject();
        spawner->SpawnIngameCurrency(Arsenal::GetWeaponCoins(Player::CurrentWeapon()), value,
                                     IngameCurrencySpawner::Type::Time, 0.1f, true, [self, gone] {
                                         if (gone) engine::Object::Destroy(self.Get());
                                     });
    }
    // The cracks are measured from the lowered health, so this follows the subtraction.
    RevealCracks(at);
    if (legacy_ui::TweenScale* pulse = Tween()) {
        // The reset makes a hit during a running pulse start it over from the beginning.
        pulse->ResetTween();
        pulse->Play(true);
    }
    if (isHitSoundAllow_) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(hitClip, AudioType::Sound, 1.0f);
        // The flag stays down until AllowHitSound raises it after the cooldown, so rapid fire does
        // not stack the clip.
        isHitSoundAllow_ = false;
        StartCoroutine(AllowHitSound());
    }
}

void Obstacle::RevealCracks(const engine::Vector3& at) {
    if (damageMasks.empty() || healthDamageSegment_ <= 0.0f) return;
    // With steps of 25 from 100 and one mask shown, health has to fall below 75 before another can
    // appear.
    if (!(Health < maxHealth_ - healthDamageSegment_ * static_cast<float>(activeDamageMasksCount_))) return;
    // One mask per health segment lost since the last reveal, the nearest to the hit first.
    for (int i = 0; !damageMasks.empty(); ++i) {
        // A first hit of 60 on 100 health with steps of 25 gives bounds 3.4, 2.4 and 1.4 against i
        // = 0, 1 and 2, so two masks appear. The bound drops by one per pass because the count has
        // just gone up.
        float bound =
            (maxHealth_ - Health - healthDamageSegment_ * static_cast<float>(activeDamageMasksCount_)) /
                healthDamageSegment_ +
            1.0f;
        if (!(static_cast<float>(i) <= bound)) break;
        ++activeDamageMasksCount_;
        // Starting at the first entry keeps the iterator valid when the remaining masks are all
        // gone; that entry is then erased and the loop still ends.
        auto nearest = damageMasks.begin();
        float best = std::numeric_limits<float>::infinity();
        for (auto it = damageMasks.begin(); it != damageMasks.end(); ++it) {
            engine::SpriteMask* mask = it->Get();
            if (!mask) continue;
            // Squared distances order the masks just as real distances would, without a square
            // root.
            float d = (mask->GetTransform()->Position() - at).SqrMagnitude();
            if (d < best) {
                best = d;
                nearest = it;
            }
        }
        if (engine::SpriteMask* mask = nearest->Get()) mask->SetEnabled(true);
        // A revealed mask leaves the list, so later hits choose among the hidden ones.
        damageMasks.erase(nearest);
    }
}

engine::Routine Obstacle::AllowHitSound() {
    co_await engine::WaitForSeconds{hitClipCooldown};
    isHitSoundAllow_ = true;
}

// Health is described with the look and sound settings, while `maxHealth_` and
// `healthDamageSegment_` are left out because Start derives them.
void DescribeType(lang::TypeBuilder<Obstacle>& t) {
    t.Named("Game.Obstacle")
        .Base<engine::Behaviour>()
        .Field("appearCurve", &Obstacle::appearCurve)
        .Field("appearDuration", &Obstacle::appearDuration)
        .Field("appearDelay", &Obstacle::appearDelay)
        .Field("hitClip", &Obstacle::hitClip)
        .Field("hitClipCooldown", &Obstacle::hitClipCooldown)
        .Field("damageMasks", &Obstacle::damageMasks)
        .Field("obstacleEffect", &Obstacle::obstacleEffect)
        .Field("tween", &Obstacle::tween)
        .Field("Health", &Obstacle::Health);
}

}  // namespace game
