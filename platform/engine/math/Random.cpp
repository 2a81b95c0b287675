/*
 * Creates the shared generator on first use and returns that instance afterwards.
 */
#include "platform/engine/math/Random.h"

namespace engine {

RandomGenerator& Random::Shared() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace engine
