#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"

namespace engine {

// Where a clip's audio data stands. The headless engine holds no samples; it keeps the state.
enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

// A sound asset: the headless engine keeps only its name and its length in seconds, no samples.
// Stored as <path>.clip.json: {"name": "Coin", "length": 0.4}.
struct AudioClip {
  std::string name;
  float length = 0.0f;
  // The state of the clip's audio data, which the engine keeps per clip: unloaded until
  // LoadAudioData(). Not content; a loaded asset is shared, so the state is shared with it.
  mutable AudioDataLoadState loadState = AudioDataLoadState::Unloaded;

  AudioDataLoadState LoadState() const { return loadState; }
  // Loads the clip's audio data (at once, headless); true when it is loaded.
  bool LoadAudioData() const {
    loadState = AudioDataLoadState::Loaded;
    return true;
  }
  // Releases the audio data; the clip stays usable and can be loaded again.
  bool UnloadAudioData() const {
    loadState = AudioDataLoadState::Unloaded;
    return true;
  }

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("length", length);
  }
};

template <>
struct AssetFormat<AudioClip> {
  static constexpr std::string_view kExtensions[] = {".clip.json"};
  static std::shared_ptr<const AudioClip> Read(std::string text, ReadContext& context) {
    auto clip = std::make_shared<AudioClip>();
    ReadRecordFile(text, context, *clip);
    if (clip->length < 0.0f) context.Fail("length", "a clip's length cannot be negative");
    return clip;
  }
};

}  // namespace engine
