#pragma once
// The audio manager's designer data, a settings asset at "Game/Audio/AudioManagerSettings": the mixer, the
// names of its four output groups and two snapshots, the snapshot transition time, the cooldown between
// equal clips and the music. Replacing the mixer or the music file needs no code change.
//
//     { "$type": "Game.AudioManagerSettings", "mixer": "Game/Audio/GameMixer",
//       "soundsGroup": "Sounds", "prioritySoundsGroup": "PrioritySounds", "musicGroup": "Music",
//       "ambientGroup": "Ambient", "normalSnapshot": "Normal", "muffleSnapshot": "Muffle",
//       "timeToReachSnapshot": 0.4, "musicClip": "Sounds/Music/Level" }

#include <memory>
#include <string>

#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/Type.h"

namespace engine {
class AudioClip;
class AudioMixer;
}  // namespace engine

namespace game {

class AudioManagerSettings final : public engine::ScriptableObject {
  public:
    static constexpr const char* PATH = "Game/Audio/AudioManagerSettings";

    float minTimeBetweenSameSounds = 0.04f;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::string soundsGroup = "Sounds";
    std::string prioritySoundsGroup = "PrioritySounds";
    std::string musicGroup = "Music";
    std::string ambientGroup = "Ambient";
    std::string normalSnapshot = "Normal";
    std::string muffleSnapshot = "Muffle";
    float timeToReachSnapshot = 0.5f;
    std::shared_ptr<engine::AudioClip> musicClip;
};

/// "Game.AudioManagerSettings".
void DescribeType(lang::TypeBuilder<AudioManagerSettings>& t);

}  // namespace game
