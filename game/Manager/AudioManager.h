#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/audio/AudioSource.h"

namespace Kestrolane {

// The game's sound player: effects by sound name through the core sound-effect player, under the
// player's sound switch, read at every call. Each store scene holds one; a later one replaces it.
class AudioManager : public engine::Behaviour {
 public:
  static AudioManager* instance();

  // Plays the effect when the player settings exist and their sound is on.
  void PlaySound(const std::string& sfxName, float volume);
  void StopSound();
  // The music keeps playing; it is only made silent.
  void SetVolumeBGM(bool isSound);

  // Editor field.
  engine::Ref<engine::AudioSource> Bgmusic;
  // The sound switch last read.
  bool isSound = false;

  template <class V>
  void VisitFields(V& v) {
    v("Bgmusic", Bgmusic);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Kestrolane
