#pragma once
// The touch surface of the arena: a collider over the playing field whose presses are the player's fire
// command. A press raises OnTap unless the zone is locked; a release always raises OnUp, so automatic fire
// stops also when a dialog locked the zone during the press. The lock is one flag for the whole game (the
// last writer wins), written by dialogs, the tutorial and the start-up. On a layer of its own, the zone
// touches nothing (its layer collides with no other). Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/input/IMouseHandler.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace game {

class TapZone : public engine::Behaviour, public engine::IMouseHandler {
  public:
    /// A press began (not while locked).
    static lang::Event<> OnTap;
    /// A press ended.
    static lang::Event<> OnUp;
    /// Presses are ignored while set.
    static bool isLocked;

    static void Lock(bool value) { isLocked = value; }

    void OnMouseDown() override;
    void OnMouseUp() override;

  protected:
    void Awake() override;

  private:
    lang::Subscription tutorialLock_;
};

/// "Game.TapZone".
void DescribeType(lang::TypeBuilder<TapZone>& t);

}  // namespace game
