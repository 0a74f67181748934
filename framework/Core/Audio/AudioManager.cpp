/*
 * Plays music on one source and effects on a pool of sources, all hanging under a single object
 * found through the runtime's statics. The public calls are static and go through Instance, except
 * for the mute reads and the stop by record, which need no manager. A play call by path gets its
 * clip from the cache, sets up a source, starts it, chains the cache entry to that source and
 * files a record in the play list under a key. Two routines work across frames: one steps through
 * a music list, the other moves the listener.
 */
#include "framework/Core/Audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/services/text/Format.h"

namespace Velmorant::Core::Audio {

namespace {

struct AudioManagerState {
  engine::Ref<AudioManager> instance;
};

// A manager marked for destruction counts as gone, so Init can build its successor while the old
// one is still waiting to be removed.
AudioManager* LiveInstance() {
  AudioManager* manager = engine::Runtime::Current().Statics<AudioManagerState>().instance.Get();
  return manager != nullptr && !manager->IsMarkedForDestroy() ? manager : nullptr;
}

engine::KeyValueStore& Store() {
  return engine::Runtime::Current().Preferences();
}

void Warning(std::string message) {
  engine::Runtime::Current().GetLog().Warning(std::move(message));
}

// A silent source under `parent`, started only by the manager.
engine::AudioSource& AddSource(const std::string& name, engine::Transform& parent) {
  engine::GameObject& object = engine::GameObject::Create(name);
  object.GetTransform().SetParent(&parent, false);
  engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
  source.SetPlayOnAwake(false);
  return source;
}

}  // namespace

void AudioManager::Init(int32_t sfxPoolingCount, int32_t autoClearCondition, int32_t autoClearTargetCount) {
  if (LiveInstance() != nullptr) return;
  engine::GameObject& object = engine::GameObject::Create("AudioManager");
  engine::Runtime::Current().KeepAcrossLoads(object);
  AudioManager& manager = object.AddComponent<AudioManager>();
  // Recorded before Build, so that a call to Instance during the set-up finds this manager instead
  // of making another.
  engine::Runtime::Current().Statics<AudioManagerState>().instance = engine::Ref<AudioManager>(manager);
  manager.Build(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
}

// Code that wants other sizes must call Init before anything reaches this method, because Init
// leaves a live manager as it is.
AudioManager& AudioManager::Instance() {
  if (LiveInstance() == nullptr) {
    Init(kDefaultSfxPoolingCount, kDefaultAutoClearCondition, kDefaultAutoClearTargetCount);
  }
  return *LiveInstance();
}

// Only the address matters: a static object has one address for the whole run, and no other object
// shares it.
AudioManager::Key AudioManager::ManagerKey() {
  static constexpr char kKey = 0;
  return &kKey;
}

void AudioManager::Build(int32_t sfxPoolingCount, int32_t autoClearCondition, int32_t autoClearTargetCount) {
  engine::Transform& root = GetTransform();

  engine::GameObject& listener = engine::GameObject::Create("Listener");
  listener.GetTransform().SetParent(&root, false);
  _listener = engine::Ref<engine::AudioListener>(listener.AddComponent<engine::AudioListener>());

  engine::AudioSource& bgm = AddSource("BGM", root);
  bgm.SetSpatialBlend(0.0f);
  bgm.SetPriority(kBGMPriority);
  _bgm = engine::Ref<engine::AudioSource>(bgm);

  engine::GameObject& pool = engine::GameObject::Create("SFXPool");
  pool.GetTransform().SetParent(&root, false);
  _sfxPool.clear();
  // A count of zero or less leaves the pool empty; each effect then ends in the warning of
  // GetSource and an empty record.
  for (int32_t i = 0; i < sfxPoolingCount; ++i) {
    _sfxPool.emplace_back(AddSource(engine::Format("SFX_{0:00}", i), pool.GetTransform()));
  }

  _cachedAudio = std::make_unique<Audio::CacheAudio>(autoClearCondition, autoClearTargetCount);
  _playList = AudioPlayList();
  // With -1 the first search for a free source begins at index 0.
  _lastPlayedIndex = -1;
  // Comes last because it walks the sources made above.
  ApplyStoredMutes();
}

void AudioManager::ApplyStoredMutes() {
  const bool muteBGM = IsMuteBGM();
  const bool muteSFX = IsMuteSFX();
  if (engine::AudioSource* bgm = _bgm.Get()) bgm->SetMute(muteBGM);
  for (const engine::Ref<engine::AudioSource>& ref : _sfxPool) {
    if (engine::AudioSource* source = ref.Get()) source->SetMute(muteSFX);
  }
}

void AudioManager::OnDestroy() {
  engine::Ref<AudioManager>& instance = engine::Runtime::Current().Statics<AudioManagerState>().instance;
  // A successor may already have taken the reference, and the old manager must not clear it then.
  if (instance.Get() == this) instance.Reset();
}

// Goes straight to the store, so reading the setting does not create the manager, and
// ApplyStoredMutes can use it during Build. A missing key, or a value other than 1, means not
// muted.
bool AudioManager::IsMuteBGM() {
  return Store().GetInt(kMuteBGMKey, 0) == 1;
}

bool AudioManager::IsMuteSFX() {
  return Store().GetInt(kMuteSFXKey, 0) == 1;
}

void AudioManager::SetIsMuteBGM(bool mute) {
  // Fetched before the write: a manager made here first applies the old stored value, then the
  // lines below store and apply the new one.
  AudioManager& manager = Instance();
  Store().SetInt(kMuteBGMKey, mute ? 1 : 0);
  if (engine::AudioSource* bgm = manager._bgm.Get()) bgm->SetMute(mute);
}

void AudioManager::SetIsMuteSFX(bool mute) {
  AudioManager& manager = Instance();
  Store().SetInt(kMuteSFXKey, mute ? 1 : 0);
  for (const engine::Ref<engine::AudioSource>& ref : manager._sfxPool) {
    if (engine::AudioSource* source = ref.Get()) source->SetMute(mute);
  }
}

bool AudioManager::IsPlayingBGM() {
  const engine::AudioSource* bgm = Instance()._bgm.Get();
  return bgm != nullptr && bgm->IsPlaying();
}

bool AudioManager::CacheAudio(const std::string& resourcePath, bool preloadData) {
  return Instance()._cachedAudio->Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
  AudioManager& manager = Instance();
  // The list must go first. Its routine takes a music source that has stopped as the end of a clip
  // and would start the next one.
  manager.StopMusicList();
  manager._playList.StopAll();
  manager._cachedAudio->ClearAudio_All();
}

void AudioManager::StopAudio_All() {
  Instance()._playList.StopAll();
}

void AudioManager::ClearAudio_BasedOnPriority(int32_t targetRemaingCount) {
  Instance()._cachedAudio->ClearAudio_BasedOnPriority(targetRemaingCount);
}

// Music.

AudioPlayInfo AudioManager::PlayBGM(const std::string& resourcePath, float volume, float pitch, bool loop,
                                    float delay, bool force) {
  AudioManager& manager = Instance();
  // Done before the lookup, so a path without a clip still ends a running list.
  manager.StopMusicList();
  ClipInfo* info = manager._cachedAudio->GetClipInfo(resourcePath, false);
  if (info == nullptr) return {};
  return manager.PlayMusic(info->Clip(), info, volume, pitch, loop, delay, force);
}

AudioPlayInfo AudioManager::PlayBGM(ClipPtr clip, float volume, float pitch, bool loop, float delay,
                                    bool force) {
  AudioManager& manager = Instance();
  manager.StopMusicList();
  // A clip handed in directly comes with no cache entry, so null is passed and nothing is chained.
  return manager.PlayMusic(std::move(clip), nullptr, volume, pitch, loop, delay, force);
}

AudioPlayInfo AudioManager::PlayBGMList(const std::vector<std::string>& resourcePaths, float volume,
                                        float pitch, bool loop) {
  AudioManager& manager = Instance();
  manager.StopMusicList();
  manager._musicListRoutine = manager.StartRoutine(manager.MusicList(resourcePaths, volume, pitch, loop));
  engine::AudioSource* bgm = manager._bgm.Get();
  if (bgm == nullptr) return {};
  AudioPlayInfo info(*bgm, 0.0f);
  manager._playList.Add(ManagerKey(), info);
  return info;
}

void AudioManager::StopBGMList() {
  AudioManager& manager = Instance();
  manager.StopMusicList();
  // StopMusicList silences the source only when a list was running; this stop also covers music
  // played on its own.
  if (engine::AudioSource* bgm = manager._bgm.Get()) bgm->Stop();
}

void AudioManager::StopMusicList() {
  // Music a list started goes with the list; music played on its own keeps playing, so that the
  // same clip asked for again without `force` goes on.
  if (_musicListRoutine.IsRunning()) {
    StopRoutine(_musicListRoutine);
    if (engine::AudioSource* bgm = _bgm.Get()) bgm->Stop();
  }
  _musicListRoutine = {};
}

bool AudioManager::StartMusic(const ClipPtr& clip, float volume, float pitch, bool loop, float delay,
                              bool force) {
  engine::AudioSource* bgm = _bgm.Get();
  if (bgm == nullptr || !clip) return false;
  // Set before the check for the same clip. Asking again for music that is playing at volume 1.0,
  // now with 0.3, turns it down in place without a restart, though the result is still false and
  // the caller gets an empty record.
  bgm->SetVolume(volume);
  bgm->SetPitch(pitch);
  bgm->SetLoop(loop);
  if (bgm->IsPlaying() && bgm->Clip() == clip && !force) return false;
  bgm->Stop();
  bgm->SetClip(clip);
  if (delay > 0.0f) {
    bgm->PlayDelayed(delay);
  } else {
    bgm->Play();
  }
  // The source itself decides whether the start worked. It has to report playing while it waits
  // out a delay too, or a delayed start would count as none.
  return bgm->IsPlaying();
}

AudioPlayInfo AudioManager::PlayMusic(ClipPtr clip, ClipInfo* info, float volume, float pitch, bool loop,
                                      float delay, bool force) {
  if (!StartMusic(clip, volume, pitch, loop, delay, force)) return {};
  // Cannot be null here, as StartMusic returns true only with a live source.
  engine::AudioSource& bgm = *_bgm.Get();
  if (info != nullptr) info->Chain(&bgm);
  AudioPlayInfo played(bgm, delay);
  _playList.Add(ManagerKey(), played);
  return played;
}

// The paths are taken by value because the routine lives on after the call that started it; a
// reference could dangle after the first wait.
engine::Routine AudioManager::MusicList(std::vector<std::string> resourcePaths, float volume, float pitch,
                                        bool loop) {
  // The clips are held, not their cache entries, which a shrink may forget meanwhile.
  std::vector<std::pair<std::string, ClipPtr>> clips;
  for (const std::string& path : resourcePaths) {
    if (path.empty()) continue;
    if (ClipInfo* info = _cachedAudio->GetClipInfo(path, false)) clips.emplace_back(path, info->Clip());
  }
  // Leaves before touching the music source, so music that was playing on its own goes on.
  if (clips.empty()) co_return;

  size_t index = 0;
  size_t misses = 0;
  while (true) {
    if (index >= clips.size()) {
      if (!loop) co_return;
      index = 0;
      // Misses count within one pass. With three clips of which one fails, each pass has one miss
      // and the list goes on; without this reset the third pass would reach three and end it.
      misses = 0;
    }
    const auto& [path, clip] = clips[index];
    ClipInfo* info = _cachedAudio->Find(path);
    // The cache may have dropped the entry and loaded the path again as another clip object. The
    // held clip is then played without chaining it to an entry that is not its own.
    if (info != nullptr && info->Clip() != clip) info = nullptr;
    // Played without looping, so that the clip ends and the list can move on. Forced, because the
    // same clip may already be playing on its own, and the refused start would count as a miss.
    if (PlayMusic(clip, info, volume, pitch, false, 0.0f, true).Source() == nullptr) {
      // When a whole pass starts nothing, the routine ends even if it loops. Otherwise it would
      // spin here without ever reaching a wait.
      if (++misses >= clips.size()) co_return;
    } else {
      while (_bgm && _bgm->IsPlaying()) co_await engine::WaitForNextFrame();
    }
    ++index;
  }
}

// Effects.

AudioPlayInfo AudioManager::PlaySFX(const std::string& resourcePath, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
  return PlaySFX(ManagerKey(), resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(Key key, const std::string& resourcePath, float volume, float pitch,
                                    bool loop, float delay, const PlayOption3D& option3D) {
  AudioManager& manager = Instance();
  ClipInfo* info = manager._cachedAudio->GetClipInfo(resourcePath, false);
  if (info == nullptr) return {};
  return manager.PlayEffect(key, info->Clip(), info, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(ClipPtr clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
  return PlaySFX(ManagerKey(), std::move(clip), volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(Key key, ClipPtr clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
  return Instance().PlayEffect(key, std::move(clip), nullptr, volume, pitch, loop, delay, option3D);
}

// Searches in a ring from the source after the last one used. With four sources and last index 1,
// it tries 2, 3, 0 and 1; if 2 is busy and 3 is free, 3 is taken and the next search begins at 0.
engine::AudioSource* AudioManager::GetSource() {
  const int32_t count = static_cast<int32_t>(_sfxPool.size());
  int32_t start = _lastPlayedIndex + 1;
  if (start < 0 || start >= count) start = 0;
  for (int32_t step = 0; step < count; ++step) {
    const int32_t index = (start + step) % count;
    engine::AudioSource* source = _sfxPool[static_cast<size_t>(index)].Get();
    if (source != nullptr && !source->IsPlaying()) {
      _lastPlayedIndex = index;
      return source;
    }
  }
  Warning("[AudioManager - GetSource] Need more SFX's Source !");
  return nullptr;
}

AudioPlayInfo AudioManager::PlayEffect(Key key, ClipPtr clip, ClipInfo* info, float volume, float pitch,
                                       bool loop, float delay, const PlayOption3D& option3D) {
  // Checked before a source is picked, so a missing clip does not move the ring position.
  if (!clip) return {};
  engine::AudioSource* source = GetSource();
  if (source == nullptr) return {};
  // Sources are reused, so each setting is written on each play; one left out would carry over
  // from the effect played there before.
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->SetLoop(loop);
  const PlayOption3D option =
      option3D == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option3D;
  source->GetTransform().SetPosition(option.WorldPosition);
  source->SetSpatialBlend(option.SpatialBlend);
  // Out-of-range options are pulled to the nearest limit: a Doppler level of 7 becomes 5, and a
  // spread of 400 becomes 360.
  source->SetDopplerLevel(std::clamp(option.DopplerLevel, 0.0f, 5.0f));
  source->SetSpread(static_cast<float>(std::clamp(option.Spread, 0, 360)));
  source->SetRolloffMode(option.RolloffMode);
  source->SetMinDistance(option.MinDistance);
  source->SetMaxDistance(option.MaxDistance);
  if (delay > 0.0f) {
    source->PlayDelayed(delay);
  } else {
    source->Play();
  }
  // A source that did not start gets no record and stays free for a later search.
  if (!source->IsPlaying()) return {};
  if (info != nullptr) info->Chain(source);
  AudioPlayInfo played(*source, delay);
  // A null key is filed under ManagerKey, together with the music.
  _playList.Add(key != nullptr ? key : ManagerKey(), played);
  return played;
}

// To reach sounds played without a key, pass ManagerKey(); music is filed under it as well and
// stops with them.
void AudioManager::StopAudio_TargetKey(Key key) {
  Instance()._playList.Stop(key);
}

void AudioManager::StopAudio_PlayInfo(const AudioPlayInfo& info) {
  info.Stop();
}

// Listener.

void AudioManager::SetListener_Position(engine::Vector3 worldPosition) {
  // While the listener follows a target, the routine writes the position again each frame, so a
  // position set here lasts only until its next turn.
  if (engine::AudioListener* listener = Instance()._listener.Get()) listener->SetPosition(worldPosition);
}

void AudioManager::SetListener_AutoPositioning(engine::Transform* target) {
  AudioManager& manager = Instance();
  // Ends the earlier follow first, or two routines would move the listener to different targets in
  // the same frame. A null target therefore also ends the following.
  manager.StopRoutine(manager._listenerRoutine);
  engine::Ref<engine::GameObject> followed(target != nullptr ? &target->GetGameObject() : nullptr);
  manager._listenerRoutine = manager.StartRoutine(manager.FollowListener(std::move(followed)));
}

engine::Routine AudioManager::FollowListener(engine::Ref<engine::GameObject> target) {
  if (!_listener || !target) {
    Warning("[AudioManager - SetListener_AutoPositioning] Listener or target is null !");
    co_return;
  }
  // Both are tested again after each wait, since either object may have been destroyed between
  // frames.
  while (_listener && target) {
    _listener->SetPosition(target->GetTransform().Position());
    co_await engine::WaitForNextFrame();
  }
}

}  // namespace Velmorant::Core::Audio
