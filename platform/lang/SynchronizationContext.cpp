#include "platform/lang/SynchronizationContext.h"

#include "platform/lang/Exceptions.h"

namespace lang {
namespace {
thread_local SynchronizationContext* current = nullptr;
}  // namespace

SynchronizationContext* SynchronizationContext::Current() {
    return current;
}

void SynchronizationContext::SetCurrent(SynchronizationContext* context) {
    current = context;
}

SynchronizationContext& SynchronizationContext::RequireCurrent() {
    if (!current)
        throw InvalidOperationException(
            "The current SynchronizationContext may not be used as a TaskScheduler.");
    return *current;
}

SynchronizationContextScope::SynchronizationContextScope(SynchronizationContext* context)
    : previous_(current) {
    current = context;
}

SynchronizationContextScope::~SynchronizationContextScope() {
    current = previous_;
}

}  // namespace lang
