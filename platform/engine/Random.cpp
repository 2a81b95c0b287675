/*
 * Gives every caller the same generator, built on first use.
 */
#include "platform/engine/Random.h"

namespace engine {

RandomGenerator& Random::Shared() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace engine
