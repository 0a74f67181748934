#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"

namespace engine {

// A text file under the content root, held as it is: <path>.txt, .json or .csv.
class TextAsset {
 public:
  explicit TextAsset(std::string text) : _text(std::move(text)) {}
  const std::string& Text() const { return _text; }

 private:
  std::string _text;
};

template <>
struct AssetFormat<TextAsset> {
  static constexpr std::string_view kExtensions[] = {".txt", ".json", ".csv"};
  static std::shared_ptr<const TextAsset> Read(std::string text, ReadContext&) {
    return std::make_shared<const TextAsset>(std::move(text));
  }
};

}  // namespace engine
