#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/UI/UIv2/TokenData.h"

namespace Velmorant::UIv2 {

// The settings of the interface-class generator, the record "UIv2/UIGeneratorSettings".
class UIGeneratorSettings {
 public:
  static constexpr const char* RESOURCE_PATH = "UIv2/UIGeneratorSettings";

  // Loaded on first use; when the record is missing, an error and null, and the next use tries again.
  static std::shared_ptr<const UIGeneratorSettings> Instance();

  const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
  const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

  template <class V>
  void VisitFields(V& v) {
    v("_tokenDataList", _tokenDataList);
    v("_ignoreTokenList", _ignoreTokenList);
  }

 private:
  std::vector<TokenData> _tokenDataList;
  std::vector<std::string> _ignoreTokenList;
};

}  // namespace Velmorant::UIv2
