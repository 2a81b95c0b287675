#pragma once
// The implementation types whose call sites are being built, in the order their builds began; adding one
// already there is a dependency cycle. One chain serves one top-level build and its dependencies.

#include <span>
#include <string>
#include <unordered_map>

#include "platform/lang/Type.h"

namespace host {

class CallSiteChain {
  public:
    /// Records the type; InvalidOperationException with the cycle text when it is already recorded.
    void Add(const lang::Type& implementationType);
    void Remove(const lang::Type& implementationType);

    /// "A circular dependency was detected for the service of type '{0}'.", then each type of `path` followed
    /// by " ->" on its own line, then the type again.
    static std::string CycleMessage(const lang::Type& type, std::span<const lang::Type* const> path);

  private:
    std::unordered_map<const lang::Type*, int> services_;
    int order_ = 0;
};

}  // namespace host
