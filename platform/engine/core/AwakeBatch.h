#pragma once
// Defers Awake and OnEnable of everything created or activated while it lives until the outermost batch
// ends, so a whole tree of objects exists before any of it wakes (scene builds and template copies use it).
// Main thread.

namespace engine {

class World;

class AwakeBatch {
  public:
    /// Throws InvalidOperationException when no engine is running.
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;

  private:
    World& world_;
};

}  // namespace engine
