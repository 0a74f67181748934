#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Velmorant::UI {

// The older base of interface components: arrays of the elements a panel drives, set in the editor,
// the callback signatures its panels use, and empty handlers a derived panel overrides.
class UIMono : public engine::Behaviour {
 public:
  using Event_UIVisible = engine::Action<>;
  using Event_UISetWithInt = engine::Action<int32_t>;
  using Event_UISetWithInt2 = engine::Action<int32_t, int32_t>;
  using Event_UISetWithBool = engine::Action<bool>;
  using Event_ButtonClick = engine::Action<>;
  using Event_ButtonClickWithBool = engine::Action<bool>;
  using Event_ButtonClickWithInt = engine::Action<int32_t>;
  using Event_ButtonClickWithInt2 = engine::Action<int32_t, int32_t>;
  using Event_ButtonClickWithIB = engine::Action<int32_t, bool>;
  using Event_ButtonClickWithString = engine::Action<const std::string&>;
  using Event_ButtonClickWithString2 = engine::Action<const std::string&, const std::string&>;

  // Empty handlers, so that a callback field of these types can start filled.
  static void NULL_Event_UIVisible() {}
  static void NULL_Event_UISetWithInt(int32_t /*v*/) {}
  static void NULL_Event_UISetWithInt2(int32_t /*v1*/, int32_t /*v2*/) {}
  static void NULL_Event_ButtonClickWithIB(int32_t /*type*/, bool /*bFlag*/) {}
  static void NULL_Event_UISetWithBool(bool /*v*/) {}
  static void NULL_Event_ButtonClickWithString(const std::string& /*str*/) {}

  virtual void OnButtonEvent(int32_t /*buttonId*/) {}
  virtual void OnInputFieldEnd(engine::ui::InputField* /*input*/) {}
  virtual void OnToggleEvent(engine::ui::Toggle* /*toggle*/) {}

  template <class V>
  void VisitFields(V& v) {
    v("m_Txt", m_Txt);
    v("m_TMP", m_TMP);
    v("m_Img", m_Img);
    v("m_Btn", m_Btn);
    v("m_Rt", m_Rt);
    v("m_If", m_If);
    v("m_Go", m_Go);
    v("m_Transform", m_Transform);
  }

 protected:
  // Plain texts and text labels are both the engine's text.
  std::vector<engine::Ref<engine::ui::Text>> m_Txt;
  std::vector<engine::Ref<engine::ui::Text>> m_TMP;
  std::vector<engine::Ref<engine::ui::Image>> m_Img;
  std::vector<engine::Ref<engine::ui::Button>> m_Btn;
  std::vector<engine::Ref<engine::ui::RectTransform>> m_Rt;
  std::vector<engine::Ref<engine::ui::InputField>> m_If;
  std::vector<engine::Ref<engine::GameObject>> m_Go;
  engine::Ref<engine::ui::RectTransform> m_Transform;
};

}  // namespace Velmorant::UI
