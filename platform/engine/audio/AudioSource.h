#pragma once
// A component that plays sounds: its own clip (Play, PlayDelayed; restarted by each Play, looping when
// `loop` is set) and any number of one-shots (PlayOneShot) that overlap each other and the clip. Its output
// goes through `outputAudioMixerGroup` (none: straight to the listener).
//
// The fields are read every frame, so volume, mute and group changes reach sounds already playing; `pitch`
// and `loop` apply to playbacks started after the change. Disabling the source or deactivating its object
// stops everything it plays; so does destroying it. Main thread.

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Behaviour {
  public:
    /// Played by Play, PlayDelayed and playOnAwake.
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    /// 0..1 (clamped when used).
    float volume = 1.0f;
    /// Speed and pitch together; 0.05..3 (clamped when a playback starts).
    float pitch = 1.0f;
    bool loop = false;
    /// Silences it without stopping anything.
    bool mute = false;
    /// Play `clip` each time the source becomes active and enabled.
    bool playOnAwake = true;

    /// (Re)starts `clip` from its beginning; one-shots go on. Nothing without a clip. A source that is not
    /// active and enabled plays nothing and logs a warning.
    void Play();
    /// As Play, sounding after `delay` seconds of real time.
    void PlayDelayed(float delay);
    /// Plays `oneShot` once at volume x `volumeScale` (may exceed 1), overlapping whatever plays.
    /// A null clip logs a warning and plays nothing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    /// Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    /// True while the clip or a one-shot plays or waits for its delay, unpaused.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it does not play.
    float Time() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

void DescribeType(lang::TypeBuilder<AudioSource>& t);

}  // namespace engine
