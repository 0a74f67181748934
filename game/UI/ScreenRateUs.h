#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/UIBase.h"

namespace Kestrolane {

// The rating screen: Rate asks for the in-app review; Close and Later just close.
class ScreenRateUs : public UI::UIBase {
 public:
  void Open() override;
  void Close() override;
  void OnClickBtnClose() { Close(); }
  void OnClickBtnRate();

  // Editor fields.
  engine::Ref<engine::ui::Button> _btnClose;
  engine::Ref<engine::ui::Button> _btnLater;
  engine::Ref<engine::ui::Button> _btnRate;
  engine::Ref<engine::GameObject> background;

  template <class V>
  void VisitFields(V& v) {
    UIBase::VisitFields(v);
    v("_btnClose", _btnClose);
    v("_btnLater", _btnLater);
    v("_btnRate", _btnRate);
    v("background", background);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
