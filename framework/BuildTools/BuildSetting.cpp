#include "framework/BuildTools/BuildSetting.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Velmorant::BuildTools {

namespace {

BuildSetting::Values& Current() {
  return engine::Runtime::Current().Statics<BuildSetting::Values>();
}

}  // namespace

const std::string& BuildSetting::CODE() {
  return Current().code;
}
const std::string& BuildSetting::STATIC_DATA_URL() {
  return Current().staticDataUrl;
}
void BuildSetting::Apply(Values values) {
  Current() = std::move(values);
}

}  // namespace Velmorant::BuildTools
