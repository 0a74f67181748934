/*
 * Loads the attribution event tokens once per runtime and answers lookups by style, or by style,
 * action and value. Instance() fetches the asset and calls Init(), which turns the configured
 * lists into maps; the lookups read those maps and not the lists. Changing a list after Init()
 * therefore has no effect on the answers.
 */
#include "framework/LaunchOps/Analytics/AttributionEventSettings.h"

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"

namespace Velmorant::LaunchOps {

namespace {

struct AttributionSettingsState {
  std::shared_ptr<AttributionEventSettings> instance;
};

}  // namespace

AttributionEventSettings& AttributionEventSettings::Instance() {
  auto& state = engine::Runtime::Current().Statics<AttributionSettingsState>();
  if (!state.instance) {
    const auto asset = engine::Resources::Load<AttributionEventSettings>(kResourcePath);
    if (asset) {
      // Works on a copy, so the tables built by Init() are not written into the loaded asset.
      state.instance = std::make_shared<AttributionEventSettings>(*asset);
    } else {
      engine::Runtime::Current().GetLog().Error("[Velmorant.AnalyticsV2.AttributionEventSettings.Instance] " +
                                                std::string(kResourcePath) +
                                                " could not be loaded; no attribution event is configured.");
      // Keeping the empty instance means that later calls neither try the load again nor repeat
      // the error.
      state.instance = std::make_shared<AttributionEventSettings>();
    }
    state.instance->Init();
  }
  return *state.instance;
}

void AttributionEventSettings::Init() {
  // The optional tells a table not yet built from one built empty, so a second Init() leaves both
  // tables as they are.
  if (!_firstOpenSet) {
    _firstOpenSet.emplace();
    for (const FirstOpenEventInfo& info : _firstOpenEventInfos) {
      if (info.FirstOpenStyleEnum == EFirstOpenStyle::Unknown) continue;
      (*_firstOpenSet)[info.FirstOpenStyleEnum] = info;
    }
  }
  if (!_specificSet) {
    _specificSet.emplace();
    for (const SpecificValueEventInfo& info : _specificValueEventInfos) {
      if (info.ValueStyleEnum == ESpecificValueStyle::Unknown ||
          info.ActionStyleEnum == ESpecificActionStyle::Unknown)
        continue;
      (*_specificSet)[SpecificKey(info.ValueStyleEnum, info.ActionStyleEnum, info.Value)] = info;
    }
  }
}

std::string AttributionEventSettings::SpecificKey(ESpecificValueStyle valueStyle,
                                                  ESpecificActionStyle actionStyle, int32_t value) {
  // An interstitial milestone (21) with action Allways (3) and value 10 gives "21_3_10". Building
  // and looking up both use this function, so the format can only change for both at once.
  return engine::Format("{0}_{1}_{2}", static_cast<int32_t>(valueStyle), static_cast<int32_t>(actionStyle),
                        value);
}

bool AttributionEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const {
  // Cleared first, so a failed lookup leaves an empty token and not the caller's old text.
  token.clear();
  if (!_firstOpenSet) return false;
  const auto found = _firstOpenSet->find(style);
  if (found == _firstOpenSet->end()) return false;
  // A configured entry may hold an empty token and still return true, which is why
  // SendFirstOpenEvent() tests for empty as well.
  token = found->second.EventToken;
  return true;
}

bool AttributionEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                        ESpecificActionStyle actionStyle, int32_t value,
                                                        std::string& token) const {
  token.clear();
  if (!_specificSet) return false;
  // The value has to match exactly: an entry for level 5 is not found when asking for level 6.
  const auto found = _specificSet->find(SpecificKey(valueStyle, actionStyle, value));
  if (found == _specificSet->end()) return false;
  token = found->second.EventToken;
  return true;
}

}  // namespace Velmorant::LaunchOps
