/*
 * Opens a batch on the running World and closes it on that same World.
 */
#include "platform/engine/core/AwakeBatch.h"

#include "platform/engine/core/World.h"

namespace engine {

AwakeBatch::AwakeBatch() : world_(World::Require("AwakeBatch")) {
    world_.BeginAwakeBatch();
}

AwakeBatch::~AwakeBatch() {
    world_.EndAwakeBatch();
}

}  // namespace engine
