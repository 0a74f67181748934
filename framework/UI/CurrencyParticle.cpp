/*
 * Wraps the parts of one burst icon so that callers needn't check whether each is set. Init uses
 * these setters to put the icon back into its free state.
 */
#include "framework/UI/CurrencyParticle.h"

#include "engine/math/Mathf.h"

namespace Velmorant::UI {

engine::Vector2 CurrencyParticle::AnchoredPosition() const {
  return _rectTransform ? _rectTransform->AnchoredPosition() : engine::Vector2{};
}
void CurrencyParticle::SetAnchoredPosition(engine::Vector2 position) {
  if (_rectTransform) _rectTransform->SetAnchoredPosition(position);
}
engine::Vector2 CurrencyParticle::SizeDelta() const {
  return _rectTransform ? _rectTransform->SizeDelta() : engine::Vector2{};
}
void CurrencyParticle::SetSizeDelta(engine::Vector2 size) {
  if (_rectTransform) _rectTransform->SetSizeDelta(size);
}
engine::Vector3 CurrencyParticle::LocalScale() const {
  return _rectTransform ? _rectTransform->GetTransform().LocalScale() : engine::Vector3{};
}
void CurrencyParticle::SetLocalScale(engine::Vector3 scale) {
  if (_rectTransform) _rectTransform->GetTransform().SetLocalScale(scale);
}
const engine::ui::Sprite* CurrencyParticle::IconSprite() const {
  // Points at the sprite the image hands out by reference, so it must not be kept beyond the
  // image.
  return _icon ? &_icon->GetSprite() : nullptr;
}
void CurrencyParticle::SetIconSprite(const engine::ui::Sprite& sprite) {
  if (_icon) _icon->SetSprite(sprite);
}
float CurrencyParticle::Alpha() const {
  // SetAlpha passes its value on unclamped; a stored 1.5 reads as 1 here.
  return _group ? engine::Mathf::Clamp01(_group->Alpha()) : 0.0f;
}
void CurrencyParticle::SetAlpha(float alpha) {
  if (_group) _group->SetAlpha(alpha);
}

// Size and sprite keep their last values, so the next user of the icon has to set them.
void CurrencyParticle::Init() {
  SetAnchoredPosition({100000.0f, 0.0f});
  SetLocalScale(engine::Vector3::One());
  SetAlpha(0.0f);
  _isUsed = false;
}

}  // namespace Velmorant::UI
