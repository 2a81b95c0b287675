#pragma once
// The arena scene's controller: it plays one level (the arena, its display, the boosters resumed) and hands
// the level's end to the caller. So far a level ends without the result screen: the caller reads the result
// (ArenaResult) and decides what comes next. A forced restart shows the arena again at once. The frame after
// it is created it starts the arena (Arena::Init), which adds the helper shooters to the running level.
// Main thread.

#include <functional>

#include "game/core/arena/Arena.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace game {

class SceneArena : public engine::Behaviour {
  public:
    /// Raised at every level start.
    static lang::Event<> OnPlay;

    /// Starts a level; `onFinish` runs once it is over (not after a forced restart, which plays on).
    void Play(std::function<void()> onFinish);
    /// The result of the last finished level.
    const ArenaResult& LastResult() const { return arenaResult_; }
    Arena* GetArena() const { return arena_.Get(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void FinishArena(const ArenaResult& result);
    static void ResumeBoosters();
    static void PauseBoosters();

    engine::Ref<Arena> arena_;
    std::function<void()> onFinishArena_;
    ArenaResult arenaResult_;
};

/// "Game.SceneArena".
void DescribeType(lang::TypeBuilder<SceneArena>& t);

}  // namespace game
