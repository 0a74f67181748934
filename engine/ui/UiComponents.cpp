#include "engine/ui/UiComponents.h"

#include "engine/content/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RegisterUiComponents() {
  ComponentTypes::Register<RectTransform>("RectTransform");
  ComponentTypes::Register<Canvas>("Canvas");
  ComponentTypes::Register<CanvasGroup>("CanvasGroup");
  ComponentTypes::Register<Image>("Image");
  ComponentTypes::Register<Text>("Text");
  ComponentTypes::Register<Button>("Button");
  ComponentTypes::Register<Slider>("Slider");
}

}  // namespace engine::ui
