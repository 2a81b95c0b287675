#pragma once
// Random picks from designer lists through the engine's random source. An empty list gives a
// value-initialised element (a null sprite), never a read past the end. Main thread.

#include <utility>
#include <vector>

#include "platform/engine/math/Random.h"

namespace game {

/// A uniformly chosen element, left in the list.
template <class T>
T PickRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

/// A uniformly chosen element, taken out of the list (so a list drawn down shows each once).
template <class T>
T TakeRandom(std::vector<T>& list) {
    if (list.empty()) return T{};
    auto at = list.begin() + engine::Random::Range(0, static_cast<int>(list.size()));
    T picked = std::move(*at);
    list.erase(at);
    return picked;
}

}  // namespace game
