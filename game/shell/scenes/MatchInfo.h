#pragma once
// What the match start and finish reports say of the current weapon: its description in lower case and the
// ammunition of a full load (its maximum ammunition times its magazine), as decimal text.

#include <string>

namespace game {

struct MatchInfo {
    static std::string WeaponContentType();
    static std::string AmmunitionTotal();
};

}  // namespace game
