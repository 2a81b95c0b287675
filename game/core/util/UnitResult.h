#pragma once
// The result of a screen whose close carries no data; the results that carry data derive from it (the arena's
// level result, the offer dialog's).

#include "platform/lang/Type.h"

namespace game {

class UnitResult {
  public:
    UnitResult() = default;
    virtual ~UnitResult() = default;
};

/// "Game.UnitResult".
void DescribeType(lang::TypeBuilder<UnitResult>& t);

}  // namespace game
