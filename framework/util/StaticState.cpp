/*
 * Keeps one process-wide, mutex-guarded list of reset functions, which is filled by registration
 * and run backwards on request.
 */
#include "framework/util/StaticState.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace framework {
namespace {

struct Resets {
    std::mutex mutex;
    std::vector<void (*)()> functions;
};

Resets& Table() {
    static Resets* table = new Resets();  // never destroyed: holders may register during static teardown
    return *table;
}

}  // namespace

void StaticState::Register(void (*reset)()) {
    Resets& t = Table();
    std::lock_guard lock(t.mutex);
    if (std::find(t.functions.begin(), t.functions.end(), reset) == t.functions.end())
        t.functions.push_back(reset);
}

void StaticState::ResetAll() {
    std::vector<void (*)()> copy;
    {
        Resets& t = Table();
        std::lock_guard lock(t.mutex);
        copy = t.functions;
    }
    // Runs on the copy with the mutex released, so a reset may itself call Register without
    // deadlocking; what it adds waits for the next ResetAll.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace framework
