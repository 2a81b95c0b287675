#pragma once
// A small world written into the case's own resources root, so each case states the numbers it checks: the
// balance tables (weapons, skins, one level row), the field currency's system, a coin and a gem, and a plain
// shell, with the arena's types registered and the A/B record set up as the game's start-up does.
//
//     class WeaponTest : public game::testing::SmallWorldTest {};
//     Write({R"("Desc": "Gun", "Parameters": {"SizeMagazine": 3, "RateOfFire": 0.1, ...})"});

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/BalanceData.h"
#include "tests/game/GameFixture.h"
#include "tests/game/core/arena/ArenaWorld.h"

namespace game::testing {

class SmallWorldTest : public GameTest {
  protected:
    static constexpr const char* kShell = "Game/Test/Shell";

    SmallWorldTest() { PrepareArenaWorld(); }

    /// The weapons (record bodies; each shoots Game/Test/Shell unless its Parameters name a TemplateShell),
    /// the skins' skills (none: the six skills, giving nothing), one level row of `health`.
    void Write(const std::vector<std::string>& weapons, std::vector<std::string> skills = {},
               float health = 100.0f, float winShare = 1.0f) {
        std::vector<std::string> bodies;
        for (const std::string& w : weapons) bodies.push_back(w);
        WriteWeapons(Assets(), bodies);
        if (skills.empty()) skills = SixSkills();
        WriteSkins(Assets(), skills);
        Assets().Write(
            "Game/Levels/Normal.json",
            R"({"$type": "Game.Levels", "coinsBase": 10, "coinsUpgrate": 1, "configs": [{"HealthTumblet": )" +
                std::to_string(health) + R"(, "WinCoinsPersentHealthTumblet": )" + std::to_string(winShare) +
                "}]}");
        Assets().Write("Game/Levels/Easy.json", R"({"$type": "Game.Levels"})");
        Assets().Write(
            "Game/SelectorLevels.json",
            R"({"$type": "Game.SelectorLevels", "easy": "Game/Levels/Easy", "normal": "Game/Levels/Normal"})");
        Assets().Write("Game/Game/IngameCurrency/IngameCurrencySystem.json", R"({"$type": "Engine.GameObject",
            "components": [{"$type": "Game.IngameCurrencySystem", "cooldownsHandlersSettings": [
                {"currencyType": "Coin", "textCooldown": 0.2, "soundsCooldown": 0.2, "vibrationCooldown": 0.2},
                {"currencyType": "Gem", "textCooldown": 0.2, "soundsCooldown": 0.2, "vibrationCooldown": 0.2}]}]})");
        for (const char* kind : {"Coin", "Gem"})
            Assets().Write(
                std::string("Game/Test/") + kind + ".json",
                std::string(R"({"$type": "Engine.GameObject", "components": [{"$type": "Game.IngameCurrency",
                "currencyType": ")") +
                    kind + R"(", "size": [0.5, 0.5], "lifeTime": 30, "bounciness": 0.4, "friction": 0.1}]})");
        Assets().Write(std::string(kShell) + ".json",
                       R"({"$type": "Engine.GameObject", "layer": 8, "components": [
            {"$type": "Game.Shell", "speed": 10},
            {"$type": "Engine.Rigidbody2D", "bodyType": "Kinematic"},
            {"$type": "Engine.CircleCollider2D", "isTrigger": true, "radius": 0.1}]})");
        WriteGuids();
    }

    void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// A weapon record body: `parameters` are the fields of its shooting record, the shell is the world's.
    static std::string WeaponRecord(const std::string& extra, const std::string& parameters) {
        return R"("Desc": "Gun", "AmmoBase": 10, "DamageBase": 12, "CoinsBase": 3, )" + extra +
               R"("Parameters": {"TemplateShell": "Game/Test/Shell", )" + parameters + "}";
    }
};

}  // namespace game::testing
