#pragma once
// The ears of the scene, and the switches that act on everything heard: the global pause (every sound holds
// where it is, delayed plays too, until resumed) and the master volume. Sounds are not placed in space, so
// the component itself only marks where the listener is; the switches work with or without one.
// The switches belong to the running engine's audio system and start off (unpaused, volume 1) with each
// engine; using them without an engine throws InvalidOperationException. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace engine {

class AudioListener : public Behaviour {
  public:
    static bool Pause();
    static void SetPause(bool paused);
    /// 0..1 (clamped).
    static float Volume();
    static void SetVolume(float volume);
};

void DescribeType(lang::TypeBuilder<AudioListener>& t);

}  // namespace engine
