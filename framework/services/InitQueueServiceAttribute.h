#pragma once
// The declaration that a class is a start-up queue service: its place in the start-up order (smaller
// first) and the interface it is bound under once it has completed (none: never bound). Dependencies are
// recorded for readers only; the queue never reads them. A class declares it as a type attribute:
//
//     t.Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(-250,
//     lang::TypeOf<IScheduler>()));

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/lang/Type.h"

namespace framework {

class InitQueueServiceAttribute {
  public:
    /// The type attribute that holds the declaration.
    static constexpr std::string_view Key = "InitQueueService";

    /// No interface, no dependencies.
    explicit InitQueueServiceAttribute(int32_t order) : order_(order) {}
    /// Absent (null) dependencies are dropped.
    InitQueueServiceAttribute(int32_t order, const lang::Type& bindTo,
                              std::vector<const lang::Type*> dependencies = {})
        : order_(order), bindTo_(&bindTo), dependencies_(std::move(dependencies)) {
        std::erase(dependencies_, nullptr);
    }

    int32_t Order() const { return order_; }
    /// nullptr when the service is never bound.
    const lang::Type* BindTo() const { return bindTo_; }
    const std::vector<const lang::Type*>& Dependencies() const { return dependencies_; }

    /// The declaration a class carries, or nullptr.
    static const InitQueueServiceAttribute* Of(const lang::Type& type) {
        return type.Attributes().Find<InitQueueServiceAttribute>(Key);
    }

  private:
    int32_t order_;
    const lang::Type* bindTo_ = nullptr;
    std::vector<const lang::Type*> dependencies_;
};

}  // namespace framework
