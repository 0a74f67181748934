#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/world/render/Texture2D.h"

namespace vn::corelib {

// An image showing a picture downloaded from `url` through the image loader, and `defaultImage`
// while it loads or without a URL. Only the picture of the latest URL is shown.
class UIImageURL : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> target;
  engine::ui::Sprite defaultImage;
  std::string url;

  void SetURL(const std::string& value);
  void Refresh();

  template <class V>
  void VisitFields(V& v) {
    v("target", target);
    v("defaultImage", defaultImage);
    v("url", url);
  }

 protected:
  void Start() override;

 private:
  void OnImage(std::shared_ptr<engine::Texture2D> texture);
};

}  // namespace vn::corelib
