#pragma once

namespace engine {

// Makes the interface's components nameable in scene and template files ("RectTransform",
// "Canvas", "CanvasGroup", "Image", "Text", "Button", "Slider", "EventSystem"), under their type names. Runs
// once per runtime, at boot, before any content is read; a second call changes nothing.
void RegisterUiComponents();

}  // namespace engine
