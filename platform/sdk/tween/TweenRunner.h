#pragma once
// Private to the sdk library: holds the running top-level tweens of the running engine and advances them
// once per frame in the engine's late-update hook (each on scaled or unscaled time, as it asks).

#include <memory>
#include <vector>

#include "platform/engine/core/EngineModule.h"
#include "platform/lang/Event.h"

namespace engine {
class Engine;
}

namespace sdk {

class Tween;

class TweenRunner {
  public:
    static TweenRunner& Require(const char* caller) {
        return engine::EngineModule<TweenRunner>::Require(caller);
    }
    static TweenRunner* Find() { return engine::EngineModule<TweenRunner>::Find(); }

    explicit TweenRunner(engine::Engine& engine);

    /// Takes a new tween; it first advances in the frame after the current one.
    void Add(std::shared_ptr<Tween> tween);
    /// Top-level tweens still active.
    size_t ActiveCount() const;

  private:
    void Tick();

    std::vector<std::shared_ptr<Tween>> tweens_;
    lang::Subscription tick_;
};

}  // namespace sdk
