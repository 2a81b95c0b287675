#pragma once
// A plain player for headless sessions (--autoplay): it accepts the consent window, watches the story, taps
// the field while a level plays (the tutorial's hint included), collects the level result (now and then
// trying the video offer), closes information dialogs and any other dialog by its close button, now and then
// opens and closes the settings, sometimes spends its coins in the menu on the current weapon's upgrades or
// the next weapon, and presses play. Every press is a real press on the screen through the scripted input.
// Its choices come from its own generator seeded with --seed, so the same options give the same session.
// With a level count it ends the run once that many level results were collected. Main thread.

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/RandomGenerator.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lang/Event.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace app {

class Autoplay : public engine::Behaviour {
  public:
    struct Options {
        int seed = 1;
        /// Results to collect before the run ends; 0 or less: no end of its own.
        int levels = 0;
    };

    /// Makes the persistent player.
    static Autoplay* Start(const Options& options);

    int LevelResults() const { return results_; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    bool Act();
    bool Press(const engine::GameObject& target);
    bool PressButton(engine::Button* button);
    void TapAt(engine::Vector2 at);
    bool Chance(float probability) { return random_.Value() < probability; }
    void Buy();

    Options options_;
    engine::RandomGenerator random_{1};
    int wait_ = 0;
    int results_ = 0;
    int quitIn_ = -1;
    bool releasePending_ = false;
    engine::Vector2 releaseAt_;
    bool settingsOpenedThisLevel_ = false;
    int resultFrames_ = 0;
    int menuFrames_ = 0;
    int dialogFrames_ = 0;
    int storyFrames_ = 0;
    bool skipsStory_ = false;
    lang::Subscription result_;
};

}  // namespace app
