#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/UI/DailyQuestSystem.h"

namespace Kestrolane {

// One row of the daily-quest panel: description, progress, reward and the claim button.
class PanelQuest : public engine::Behaviour {
 public:
  // Shows the row's quest: "amount" in the description becomes `max`; "MAX" in `_colorComplete`
  // once `current` reaches `max`, else "{0}/{1}" in the authored colour; the bar full for a target
  // of 0; the claim button active exactly at the target; the claim area or the claimed mark.
  void SetUIQuest(const DailyQuestSystem::DailyQuestData& row, int32_t current, int32_t max, bool isClaimed,
                  int32_t reward);
  // The claim button: marks the quest claimed and pays its reward once.
  void OnClickClaim();

  // Editor fields.
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Text> progessingTxt;
  engine::Ref<engine::ui::Text> rewardTxt;
  engine::Ref<engine::ui::Button> btnClaim;
  engine::ui::Sprite _spriteActive;
  engine::ui::Sprite _spriteInactive;
  engine::Ref<engine::ui::Image> imageFill;
  engine::ui::Color _colorComplete;
  engine::Ref<engine::GameObject> areClaim;
  engine::Ref<engine::GameObject> txtComplete;

  template <class V>
  void VisitFields(V& v) {
    v("titleTxt", titleTxt);
    v("progessingTxt", progessingTxt);
    v("rewardTxt", rewardTxt);
    v("btnClaim", btnClaim);
    v("_spriteActive", _spriteActive);
    v("_spriteInactive", _spriteInactive);
    v("imageFill", imageFill);
    v("_colorComplete", _colorComplete);
    v("areClaim", areClaim);
    v("txtComplete", txtComplete);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<DailyQuestSystem::DailyQuestData> _questData;
  engine::ui::Color _colorProgress;
};

}  // namespace Kestrolane
