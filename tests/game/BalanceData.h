#pragma once
// Small balance tables written into a test's resources root, so each case states the numbers it checks:
//
//     WriteWeapons(Assets(), {R"("Desc": "Pistol", "Price": 100, "AmmoBase": 10)", ...});
//     WriteSkins(Assets(), SixSkills());
//     WriteGuids();                       // the weapon links find their records through the map
//
// Weapon i is Game/Weapons/Test<i>.json, listed by Game/Arsenal; skin i's skill is Game/Skins/Skills/Test<i>.

#include <string>
#include <vector>

#include "platform/engine/resources/GuidMap.h"
#include "tests/framework/FrameworkFixture.h"

namespace game::testing {

/// Writes one weapon record per body (the record's fields without braces) and the catalogue listing them.
inline void WriteWeapons(const framework::testing::TemporaryAssets& assets,
                         const std::vector<std::string>& bodies) {
    std::string links;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const std::string path = "Game/Weapons/Test" + std::to_string(i);
        assets.Write(path + ".json", R"({"$type": "Game.WeaponConfig", )" + bodies[i] + "}");
        if (i) links += ", ";
        links +=
            R"({"assetGUID": ")" + engine::GuidMap::IdentifierOf("Resources/" + path + ".json") + R"("})";
    }
    assets.Write("Game/Arsenal.json", R"({"$type": "Game.Arsenal", "weaponsAssetLinks": [)" + links + "]}");
}

/// A skin per skill body (the skill's fields without braces), named "Skin<i>".
inline void WriteSkins(const framework::testing::TemporaryAssets& assets,
                       const std::vector<std::string>& skills) {
    std::string skins;
    for (size_t i = 0; i < skills.size(); ++i) {
        const std::string path = "Game/Skins/Skills/Test" + std::to_string(i);
        assets.Write(path + ".json", R"({"$type": "Game.Skill", )" + skills[i] + "}");
        if (i) skins += ", ";
        skins += R"({"NameKey": "Skin)" + std::to_string(i) + R"(", "skill": ")" + path + R"("})";
    }
    assets.Write("Game/Skins.json", R"({"$type": "Game.Skins", "skins": [)" + skins + "]}");
}

/// One skin per passive skill, in the order of the types; each gives nothing until owned and upgraded.
inline std::vector<std::string> SixSkills() {
    std::vector<std::string> skills;
    for (const char* type : {"MoreCoins", "ObstaclesDamage", "ObstaclesCoins", "CritChance",
                             "WeaponUpgradePrice", "DoubleShoot"})
        skills.push_back(std::string(R"("Type": ")") + type +
                         R"(", "BuyPrice": 10, "UpgradePrice": [5, 8, 13], "MaxUpgradeLevel": 3)");
    return skills;
}

/// Three plain weapons: 10 shots of damage 1 and growing prices.
inline std::vector<std::string> ThreeWeapons() {
    return {
        R"("Desc": "Pistol", "Price": 0, "AmmoBase": 10, "AmmoUpgrade": 1, "AmmoUpgradePrice": 20,
           "DamageBase": 1, "DamageUpgrade": 0.5, "DamageUpgradePrice": 30, "Parameters": {"SizeMagazine": 1})",
        R"("Desc": "Rifle", "Price": 100, "AmmoBase": 12, "AmmoUpgrade": 2, "AmmoUpgradePrice": 40,
           "DamageBase": 2, "DamageUpgrade": 1, "DamageUpgradePrice": 60, "Parameters": {"SizeMagazine": 3})",
        R"("Desc": "Launcher", "Price": 500, "AmmoBase": 5, "AmmoUpgrade": 1, "AmmoUpgradePrice": 80,
           "DamageBase": 10, "DamageUpgrade": 4, "DamageUpgradePrice": 90, "Parameters": {"SizeMagazine": 1})",
    };
}

}  // namespace game::testing
