/*
 * Detects cycles by type identity: Add throws when the type is still recorded, and Remove takes it
 * out once its build ends.
 */
#include "host/CallSiteChain.h"

#include <algorithm>
#include <vector>

#include "platform/lang/Exceptions.h"

namespace host {

void CallSiteChain::Add(const lang::Type& implementationType) {
    if (services_.count(&implementationType)) {
        // The map has no order, so the entries are sorted by position to show the path as it was
        // entered: A needing B needing A reads A, B, A.
        std::vector<std::pair<int, const lang::Type*>> byPosition;
        for (const auto& [type, position] : services_) byPosition.emplace_back(position, type);
        std::sort(byPosition.begin(), byPosition.end());
        std::vector<const lang::Type*> path;
        for (const auto& entry : byPosition) path.push_back(entry.second);
        throw lang::InvalidOperationException(CycleMessage(implementationType, path));
    }
    // The counter never goes back on Remove, so positions stay unique and increasing.
    services_.emplace(&implementationType, order_++);
}

void CallSiteChain::Remove(const lang::Type& implementationType) {
    services_.erase(&implementationType);
}

std::string CallSiteChain::CycleMessage(const lang::Type& type, std::span<const lang::Type* const> path) {
    std::string text =
        "A circular dependency was detected for the service of type '" + type.DisplayName() + "'.\n";
    for (const lang::Type* step : path) text += step->DisplayName() + " ->\n";
    return text + type.DisplayName();
}

}  // namespace host
