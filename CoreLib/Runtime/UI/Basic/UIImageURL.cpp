/*
 * Shows the default image first, then asks the loader for the picture, which arrives through
 * OnImage.
 */
#include "CoreLib/Runtime/UI/Basic/UIImageURL.h"

#include "CoreLib/Runtime/Core/KImageLoader.h"

namespace vn::corelib {

void UIImageURL::Start() {
  if (!url.empty()) Refresh();
}

void UIImageURL::SetURL(const std::string& value) {
  // The same URL does not load again; calling Refresh directly does.
  if (value == url) return;
  // Stored before Refresh, as both the request and the later check in OnImage read it.
  url = value;
  Refresh();
}

void UIImageURL::Refresh() {
  if (engine::ui::Image* image = target.Get()) image->SetSprite(defaultImage);
  if (url.empty()) return;
  KImageLoader::Load(url, KImageLoader::OnComplete(engine::Ref<UIImageURL>(this), &UIImageURL::OnImage));
}

void UIImageURL::OnImage(std::shared_ptr<engine::Texture2D> texture) {
  // One callback serves every URL asked for: only the image of the current URL is shown.
  if (!texture || texture != KImageLoader::Loaded(url)) return;
  if (engine::ui::Image* image = target.Get()) {
    // The size is read before the texture is moved into the sprite.
    const engine::Rect whole{0, 0, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height())};
    image->SetSprite(engine::ui::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, 100));
  }
}

}  // namespace vn::corelib
