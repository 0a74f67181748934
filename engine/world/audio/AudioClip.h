#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"

namespace engine {

// A sound asset: the headless engine keeps only its name and its length in seconds, no samples.
// Stored as <path>.clip.json: {"name": "Coin", "length": 0.4}.
struct AudioClip {
  std::string name;
  float length = 0.0f;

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
