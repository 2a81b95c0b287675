#include "framework/abstractions/IStatisticsManager.h"

namespace framework {

void DescribeType(lang::TypeBuilder<IStatisticsManager>& t) {
    t.Named("Modules.General.Abstraction.IStatisticsManager").AsInterface();
}

}  // namespace framework
