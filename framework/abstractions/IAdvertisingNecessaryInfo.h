#pragma once
// The game data the advertising manager needs, with change events: the player level, whether the player's
// personal data was deleted, and changed purchases.

#include <cstdint>

#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace framework {

class IAdvertisingNecessaryInfo {
  public:
    virtual ~IAdvertisingNecessaryInfo() = default;
    virtual bool IsPersonalDataDeleted() const = 0;
    virtual lang::Event<>& OnPersonalDataDeletingDetect() = 0;
    virtual int32_t CurrentPlayerLevel() const = 0;
    /// Argument: the new level.
    virtual lang::Event<int32_t>& OnPlayerLevelUpdate() = 0;
    /// Raised when a purchase completed, so the advertising manager checks its formats again.
    virtual lang::Event<>& OnPurchasesListUpdate() = 0;
};

void DescribeType(lang::TypeBuilder<IAdvertisingNecessaryInfo>& t);

}  // namespace framework
