/*
 * Subscribes to the button on its own object in Start and passes _url on unchanged at each click.
 */
#include "game/kit/UI/ButtonLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace Kestrolane {

void ButtonLink::Start() {
  if (auto* button = GetComponent<engine::ui::Button>())
    button->OnClick.AddListener(engine::Action<>(engine::Ref<ButtonLink>(this), &ButtonLink::OnButtonClick));
}

void ButtonLink::OnButtonClick() {
  engine::Runtime::Current().App().OpenURL(_url);
}

}  // namespace Kestrolane
