/*
 * Loads the generator settings once per runtime and hands callers the same shared, read-only
 * record.
 */
#include "framework/UI/UIv2/UIGeneratorSettings.h"

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"

namespace Velmorant::UIv2 {

namespace {

struct Loaded {
  std::shared_ptr<const UIGeneratorSettings> _instance;
};

}  // namespace

std::shared_ptr<const UIGeneratorSettings> UIGeneratorSettings::Instance() {
  Loaded& loaded = engine::Runtime::Current().Statics<Loaded>();
  if (loaded._instance) return loaded._instance;
  // Only a successful load fills the cache; a null result leaves it empty, so a missing record is
  // logged on each call.
  loaded._instance = engine::Resources::Load<UIGeneratorSettings>(RESOURCE_PATH);
  if (!loaded._instance) engine::Runtime::Current().GetLog().Error("[SkinSettings] .");
  return loaded._instance;
}

}  // namespace Velmorant::UIv2
