#include "host/interop/CallbackWrapper.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace host::pinvoke {
namespace {

struct HandleTable {
    std::mutex mutex;
    std::unordered_map<intptr_t, std::shared_ptr<CallbackWrapper>> entries;
    intptr_t next = 1;  ///< only ever grows: a handle is never handed out twice
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

intptr_t CallbackWrapper::ToIntPtr() {
    std::shared_ptr<CallbackWrapper> self = weak_from_this().lock();
    if (!self)
        throw lang::InvalidOperationException(
            "A callback wrapper is held by a std::shared_ptr; make it with "
            "std::make_shared.");
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (handle_ != 0 && table.entries.count(handle_)) return handle_;
    handle_ = table.next++;
    table.entries.emplace(handle_, std::move(self));
    return handle_;
}

void CallbackWrapper::Dispose() {
    std::shared_ptr<CallbackWrapper> released;  // may be the last owner: let go outside the lock
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.entries.find(handle_);
    if (it == table.entries.end() || it->second.get() != this) return;
    released = std::move(it->second);
    table.entries.erase(it);
}

std::shared_ptr<CallbackWrapper> CallbackWrapper::Take(intptr_t context,
                                                       bool (*isKind)(const CallbackWrapper&)) {
    if (context == 0) return nullptr;
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.entries.find(context);
    if (it == table.entries.end()) return nullptr;
    std::shared_ptr<CallbackWrapper> target = it->second;
    // A call of the wrong kind is native code's mistake; it must not free a wrapper someone else will call.
    if (!isKind(*target)) return nullptr;
    if (target->IsTransient()) table.entries.erase(it);
    return target;
}

size_t CallbackWrapper::RegisteredCount() {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    return table.entries.size();
}

void CallbackWrapper::LogFailure(const char* entry, const char* what) noexcept {
    try {
        lang::Log::Error(LogCategory, std::string(entry) + ": the callback failed: " + what);
    } catch (...) {
    }
}

}  // namespace host::pinvoke
