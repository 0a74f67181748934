#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/world/audio/AudioClip.h"
#include "engine/world/audio/AudioListener.h"
#include "engine/world/audio/AudioSource.h"
#include "framework/Core/Audio/AudioPlayInfo.h"
#include "framework/Core/Audio/AudioPlayList.h"
#include "framework/Core/Audio/CacheAudio.h"
#include "framework/Core/Audio/PlayOption3D.h"

namespace Velmorant::Core::Audio {

// The framework's general audio service: one persistent object "AudioManager" with a listener,
// one music source and a pool of effect sources, a clip cache by resource path and a play list of
// what plays under caller-chosen keys. Every operation but the two mute reads and
// StopAudio_PlayInfo acts on Instance(), made on first use with Init(64, 64, 32).
class AudioManager : public engine::Behaviour {
 public:
  using Key = AudioPlayList::Key;
  using ClipPtr = std::shared_ptr<const engine::AudioClip>;

  static constexpr const char* kMuteBGMKey = "IsMuteBGM";
  static constexpr const char* kMuteSFXKey = "IsMuteSFX";
  static constexpr int32_t kDefaultSfxPoolingCount = 64;
  static constexpr int32_t kDefaultAutoClearCondition = 64;
  static constexpr int32_t kDefaultAutoClearTargetCount = 32;
  static constexpr int32_t kBGMPriority = 200;

  // Makes the service when none lives; nothing otherwise.
  static void Init(int32_t sfxPoolingCount, int32_t autoClearCondition, int32_t autoClearTargetCount);
  // The live service, made now when there is none.
  static AudioManager& Instance();
  // The key of music and of effects played without a key: one fixed object.
  static Key ManagerKey();

  // "IsMuteBGM" / "IsMuteSFX" of the key-value store is 1.
  static bool IsMuteBGM();
  static bool IsMuteSFX();
  // Stores the key and mutes or unmutes the music source / every effect source.
  static void SetIsMuteBGM(bool mute);
  static void SetIsMuteSFX(bool mute);
  // The music source exists and plays.
  static bool IsPlayingBGM();

  // Puts the clip at the resource path in the cache; false when there is none.
  static bool CacheAudio(const std::string& resourcePath, bool preloadData);
  // Stops everything that plays, then empties the cache.
  static void ClearAudio_All();
  // Stops everything in the play list.
  static void StopAudio_All();
  // Shrinks the cache to that many entries (see CacheAudio).
  static void ClearAudio_BasedOnPriority(int32_t targetRemaingCount);

  // Plays music on the music source; an empty record when nothing starts (no clip, or the same
  // clip already playing without `force`). A running music list stops first.
  static AudioPlayInfo PlayBGM(const std::string& resourcePath, float volume = 1.0f, float pitch = 1.0f,
                               bool loop = false, float delay = 0.0f, bool force = false);
  static AudioPlayInfo PlayBGM(ClipPtr clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false,
                               float delay = 0.0f, bool force = false);
  // Plays the clips one after another (see the music list routine); the record is the music
  // source's at the call.
  static AudioPlayInfo PlayBGMList(const std::vector<std::string>& resourcePaths, float volume = 1.0f,
                                   float pitch = 1.0f, bool loop = false);
  // Stops the music list and the music.
  static void StopBGMList();

  // Plays an effect on a free source of the pool; an empty record when the clip is missing or
  // every source is busy (warned).
  static AudioPlayInfo PlaySFX(const std::string& resourcePath, float volume = 1.0f, float pitch = 1.0f,
                               bool loop = false, float delay = 0.0f,
                               const PlayOption3D& option3D = PlayOption3D::Empty);
  static AudioPlayInfo PlaySFX(Key key, const std::string& resourcePath, float volume = 1.0f,
                               float pitch = 1.0f, bool loop = false, float delay = 0.0f,
                               const PlayOption3D& option3D = PlayOption3D::Empty);
  static AudioPlayInfo PlaySFX(ClipPtr clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false,
                               float delay = 0.0f, const PlayOption3D& option3D = PlayOption3D::Empty);
  static AudioPlayInfo PlaySFX(Key key, ClipPtr clip, float volume = 1.0f, float pitch = 1.0f,
                               bool loop = false, float delay = 0.0f,
                               const PlayOption3D& option3D = PlayOption3D::Empty);

  // Stops every record under the key and forgets them.
  static void StopAudio_TargetKey(Key key);
  // Stops the record's source when it still plays the record's clip.
  static void StopAudio_PlayInfo(const AudioPlayInfo& info);

  static void SetListener_Position(engine::Vector3 worldPosition);
  // The listener follows the target each frame until either goes.
  static void SetListener_AutoPositioning(engine::Transform* target);

  // The cache and the play list, for inspection.
  const Audio::CacheAudio& Cache() const { return *_cachedAudio; }
  const AudioPlayList& PlayList() const { return _playList; }

 protected:
  void OnDestroy() override;

 private:
  void Build(int32_t sfxPoolingCount, int32_t autoClearCondition, int32_t autoClearTargetCount);
  void ApplyStoredMutes();

  AudioPlayInfo PlayMusic(ClipPtr clip, ClipInfo* info, float volume, float pitch, bool loop, float delay,
                          bool force);
  // Starts the music source; false when nothing starts.
  bool StartMusic(const ClipPtr& clip, float volume, float pitch, bool loop, float delay, bool force);
  AudioPlayInfo PlayEffect(Key key, ClipPtr clip, ClipInfo* info, float volume, float pitch, bool loop,
                           float delay, const PlayOption3D& option3D);
  // The next free effect source after the last used, or null (warned).
  engine::AudioSource* GetSource();
  void StopMusicList();

  engine::Routine MusicList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop);
  engine::Routine FollowListener(engine::Ref<engine::GameObject> target);

  engine::Ref<engine::AudioListener> _listener;
  engine::Ref<engine::AudioSource> _bgm;
  std::vector<engine::Ref<engine::AudioSource>> _sfxPool;
  std::unique_ptr<Audio::CacheAudio> _cachedAudio;
  AudioPlayList _playList;
  engine::RoutineHandle _musicListRoutine;
  engine::RoutineHandle _listenerRoutine;
  int32_t _lastPlayedIndex = -1;
};

}  // namespace Velmorant::Core::Audio
