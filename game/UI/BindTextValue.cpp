/*
 * Keeps a label in step with a shared integer by listening to its change event while enabled.
 */
#include "game/UI/BindTextValue.h"

#include "game/Util/Runtime/ZRUtils.h"

namespace Kestrolane {

void BindTextValue::OnEnable() {
  if (!intVariable) return;
  intVariable->OnValueChanged += engine::Action<const int32_t&>(this, &BindTextValue::OnINTVariableChanged);
  // The event reports only later changes, so the current value is shown by hand once.
  OnINTVariableChanged(intVariable->Value());
}

void BindTextValue::OnDisable() {
  if (intVariable)
    intVariable->OnValueChanged -= engine::Action<const int32_t&>(this, &BindTextValue::OnINTVariableChanged);
}

void BindTextValue::OnINTVariableChanged(const int32_t& value) {
  if (engine::ui::Text* text = txtValue.Get()) text->SetText(Utils::ZRUtils::AbbreviateNumber(value));
}

}  // namespace Kestrolane
