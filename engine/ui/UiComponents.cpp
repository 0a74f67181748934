/*
 * Binds each interface component type to the name that scene and template files use for it. It is
 * a single list of registrations with no state of its own, and it has to run before content that
 * uses these names is read.
 */
#include "engine/ui/UiComponents.h"

#include "engine/content/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// The string, not the C++ class name, is what content refers to: a class can be renamed freely
// while its string stays, but changing a string breaks files that use it. A new component needs
// its include and a line here. Selectable is not listed, though Slider and Toggle derive from it.
void RegisterUiComponents() {
  ComponentTypes::Register<ui::RectTransform>("RectTransform");
  ComponentTypes::Register<ui::Canvas>("Canvas");
  ComponentTypes::Register<ui::CanvasGroup>("CanvasGroup");
  ComponentTypes::Register<ui::Image>("Image");
  ComponentTypes::Register<ui::RawImage>("RawImage");
  ComponentTypes::Register<ui::RectMask2D>("RectMask2D");
  ComponentTypes::Register<ui::Text>("Text");
  ComponentTypes::Register<ui::Button>("Button");
  ComponentTypes::Register<ui::Slider>("Slider");
  ComponentTypes::Register<ui::EventSystem>("EventSystem");
  ComponentTypes::Register<ui::Toggle>("Toggle");
  ComponentTypes::Register<ui::InputField>("InputField");
  ComponentTypes::Register<ui::ScrollRect>("ScrollRect");
  ComponentTypes::Register<ui::HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentTypes::Register<ui::GridLayoutGroup>("GridLayoutGroup");
  ComponentTypes::Register<ui::GreyscaleEffect>("GreyscaleEffect");
}

}  // namespace engine
