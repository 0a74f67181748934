/*
 * Keeps the sound and vibration switches in memory and writes them as JSON to the preferences.
 * Awake restores a saved record or turns both switches on; later changes go through the setters,
 * which store at once. Losing focus or pausing stores the record again.
 */
#include "game/Systems/PlayerSetting.h"

#include "engine/core/Runtime.h"
#include "engine/services/json/JsonRecord.h"
#include "game/Systems/Constants.h"
#include "game/Systems/SavedRecord.h"

namespace Kestrolane {

namespace {

// The first instance to awake fills this slot, which stays taken until that object is destroyed.
struct PlayerSettingStatics {
  engine::Ref<PlayerSetting> instance;
};

PlayerSettingStatics& Statics() {
  return engine::Runtime::Current().Statics<PlayerSettingStatics>();
}

}  // namespace

PlayerSetting* PlayerSetting::instance() {
  return Statics().instance.Get();
}

void PlayerSetting::Awake() {
  if (!Statics().instance) {
    Statics().instance = engine::Ref<PlayerSetting>(this);
    engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
  } else {
    engine::Object::Destroy(GetGameObject());
  }
  if (auto saved = ReadSavedRecord<PlayerSettingData>(Constants::PLAYER_SETTING_KEY, "PlayerSetting")) {
    playerSettingData = *saved;
    return;
  }
  playerSettingData = PlayerSettingData{};
  // Each setter writes the whole record, so after the second call the stored text holds both
  // switches on.
  SetSound(true);
  SetVibration(true);
}

void PlayerSetting::SetSound(bool on) {
  playerSettingData.Sounds = on;
  SaveData();
}

void PlayerSetting::SetVibration(bool on) {
  playerSettingData.Vibration = on;
  SaveData();
}

void PlayerSetting::SaveData() const {
  engine::Runtime::Current().Preferences().SetString(Constants::PLAYER_SETTING_KEY,
                                                     engine::ToJsonText(playerSettingData));
}

void PlayerSetting::OnApplicationFocus(bool focused) {
  if (!focused) SaveData();
}

void PlayerSetting::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void PlayerSetting::OnDestroy() {
  // The check keeps a discarded copy from clearing the slot of the instance in use.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

}  // namespace Kestrolane
