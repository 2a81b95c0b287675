/*
 * Registers the names and values of the currency kinds with the type system.
 */
#include "game/core/currency/IngameCurrencyType.h"

namespace game {

void DescribeType(lang::TypeBuilder<IngameCurrencyType>& t) {
    t.Named("Game.IngameCurrencyType")
        .Value("None", IngameCurrencyType::None)
        .Value("Coin", IngameCurrencyType::Coin)
        .Value("Gem", IngameCurrencyType::Gem);
}

}  // namespace game
