#include "game/core/obstacles/Obstacle.h"

#include "game/core/balance/Arsenal.h"
#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/profile/Player.h"
#include "game/core/weapons/Shell.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"

namespace game {

void Obstacle::Start() {
    coinSpawner_ = GetComponent<IngameCurrencySpawner>();
}

void Obstacle::OnShellHit(const Shell& shell) {
    if (Health < 0.0f) return;
    float damage = shell.Damage() * Player::GetAdditionalObstacleDamage();
    float value = (Health - damage > 0.0f ? damage : Health) * Player::GetObstacleCoins();
    Health -= damage;
    bool gone = Health < 0.0f;
    IngameCurrencySpawner* spawner = coinSpawner_.Get();
    if (engine::Mathf::Approximately(value, 0.0f) || !spawner) {
        if (gone) engine::Object::Destroy(GetGameObject());
        return;
    }
    engine::Ref<engine::GameObject> self = GetGameObject();
    spawner->SpawnIngameCurrency(Arsenal::GetWeaponCoins(Player::CurrentWeapon()), value,
                                 IngameCurrencySpawner::Type::Time, 0.1f, true, [self, gone] {
                                     if (gone) engine::Object::Destroy(self);
                                 });
}

void DescribeType(lang::TypeBuilder<Obstacle>& t) {
    t.Named("Game.Obstacle").Base<engine::Behaviour>().Field("Health", &Obstacle::Health);
}

}  // namespace game
