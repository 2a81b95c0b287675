/*
 * Keeps an awake batch open on a world for the object's lifetime.
 */
#include "platform/engine/AwakeBatch.h"

#include "platform/engine/World.h"

namespace engine {

AwakeBatch::AwakeBatch() : world_(World::Require("AwakeBatch")) { world_.BeginAwakeBatch(); }

AwakeBatch::~AwakeBatch() { world_.EndAwakeBatch(); }

}  // namespace engine
