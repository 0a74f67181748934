/*
 * Plays named clips on a fixed ring of audio sources owned by one live player, which is found
 * through a Ref in the runtime statics. Awake claims that place, and Init then registers the
 * commands, builds the ring and fills the name map. Static calls and commands both end in the
 * Internal methods, which look up the clip and move the ring on.
 */
#include "CoreLib/Runtime/System/KSoundFX.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

namespace {

struct Statics {
  engine::Ref<KSoundFX> api;
};

void Warn(std::string message) {
  engine::Runtime::Current().GetLog().Warning(std::move(message));
}

}  // namespace

engine::Ref<KSoundFX>& KSoundFX::Api() {
  return engine::Runtime::Current().Statics<Statics>().api;
}

void KSoundFX::Play(const std::string& clipName, float volume) {
  if (KSoundFX* api = Api().Get()) api->InternalPlay(clipName, volume);
}

void KSoundFX::Stop() {
  if (KSoundFX* api = Api().Get()) api->InternalStop();
}

void KSoundFX::Awake() {
  engine::Ref<KSoundFX>& api = Api();
  // Returning before Init leaves a later instance without commands, sources or mapped clips. A
  // destroyed player reads as null here, so the next instance to awake can take its place.
  if (KSoundFX* live = api.Get(); live != nullptr && live != this) return;
  api = this;
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
  Init();
}

void KSoundFX::OnDestroy() {
  InternalRemove(_clips);
}

void KSoundFX::Init() {
  const engine::Ref<KSoundFX> self(this);
  KApi::RegisterCommand("PlaySFX", KApi::Command(self, &KSoundFX::PlaySFXApi));
  KApi::RegisterCommand("AddSFX", KApi::Command(self, &KSoundFX::AddSFXApi));

  if (_maxSFX < 1) {
    // The ring needs a source to play on.
    Warn("maxSFX " + std::to_string(_maxSFX) + " is below 1: using 1");
    // InternalPlay takes its index modulo this count and reads that slot of _audioPool, so 0 would
    // divide by zero. The count and the pool's size must stay equal after Init.
    _maxSFX = 1;
  }
  engine::Runtime& runtime = engine::Runtime::Current();
  for (int32_t i = 1; i <= _maxSFX; ++i) {
    engine::GameObject& source = engine::GameObject::Create("SFX_" + std::to_string(i));
    runtime.KeepAcrossLoads(source);
    source.GetTransform().SetParent(&GetTransform(), true);
    _audioPool.emplace_back(source.AddComponent<engine::AudioSource>());
  }
  for (const Clip& clip : _clips) InternalAdd(clip, "");
}

void KSoundFX::InternalAdd(const Clip& clip, const std::string& clipName) {
  if (!clip) return;
  const std::string& name = clipName.empty() ? clip->name : clipName;
  // emplace leaves an existing entry alone: the first clip under a name stays, and the later one
  // is dropped with the warning.
  if (!_clipMap.emplace(name, clip).second) Warn("ClipName " + name + " existed!");
}

void KSoundFX::InternalAdd(const std::vector<Clip>& clips) {
  for (const Clip& clip : clips) InternalAdd(clip, "");
}

void KSoundFX::InternalRemove(const Clip& clip) {
  // Matches the clip object, not its name, so every name it was added under goes, while a
  // different clip that holds the same name stays.
  std::erase_if(_clipMap, [&clip](const auto& entry) { return entry.second == clip; });
}

void KSoundFX::InternalRemove(const std::vector<Clip>& clips) {
  for (const Clip& clip : clips) InternalRemove(clip);
}

void KSoundFX::InternalPlay(const std::string& clipName, float volume) {
  const auto found = _clipMap.find(clipName);
  if (found == _clipMap.end()) {
    Warn("Clip not found <" + clipName + ">");
    return;
  }
  // The index starts at -1, so the first effect uses slot 0. With 5 sources the sixth effect wraps
  // from 4 to 0 and cuts off the first if it still sounds. An unknown name returns earlier and
  // uses up no slot.
  _playingIdx = (_playingIdx + 1) % _maxSFX;
  engine::AudioSource* source = _audioPool[static_cast<size_t>(_playingIdx)].Get();
  if (source == nullptr) return;  // its object was destroyed from outside
  source->SetVolume(volume);
  source->SetClip(found->second);
  source->Play();
}

void KSoundFX::InternalStop() {
  for (const engine::Ref<engine::AudioSource>& ref : _audioPool) {
    engine::AudioSource* source = ref.Get();
    if (source == nullptr || !source->Clip()) continue;
    source->Stop();
    source->SetClip(nullptr);
  }
}

std::any KSoundFX::PlaySFXApi(const KApi::Arguments& data) {
  const auto id = data.find("id");
  if (id == data.end()) throw std::out_of_range("The given key 'id' was not present in the arguments.");
  const auto* clipName = std::any_cast<std::string>(&id->second);
  // The pointer form of any_cast gives null on a mismatch, and it needs exactly std::string: an id
  // stored as a string literal (const char*) is refused.
  if (clipName == nullptr) throw std::invalid_argument("The argument 'id' is not a text.");
  InternalPlay(*clipName, 1);
  return {};
}

std::any KSoundFX::AddSFXApi(const KApi::Arguments& data) {
  // "clip" takes precedence: when it is present, "clips" is not read, even if the value has
  // another type. Values of a wrong type and missing keys are ignored silently.
  if (const auto clip = data.find("clip"); clip != data.end()) {
    if (const auto* one = std::any_cast<Clip>(&clip->second)) InternalAdd(*one, "");
  } else if (const auto clips = data.find("clips"); clips != data.end()) {
    if (const auto* list = std::any_cast<std::vector<Clip>>(&clips->second)) InternalAdd(*list);
  }
  return {};
}

}  // namespace vn::corelib
