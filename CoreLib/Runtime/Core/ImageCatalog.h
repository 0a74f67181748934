#pragma once

#include <memory>
#include <string>

#include "CoreLib/Runtime/Core/KCatalogEntry.h"
#include "CoreLib/Runtime/Core/KFileCatalogT.h"
#include "engine/world/render/Texture2D.h"

namespace vn::corelib {

// A cached image: its URL is the key; the image in memory is never saved.
struct ImageCatalogEntry : KCatalogEntry {
  std::shared_ptr<engine::Texture2D> texture;

  const std::string& url() const { return hash; }
  void SetUrl(std::string value) { hash = std::move(value); }
};

// The image cache's catalogue "image_catalog.json": downloaded images saved as PNG files named by
// the 128-bit hash of the URL and the image's name, found again by URL on later runs.
class ImageCatalog : public KFileCatalogT<ImageCatalogEntry> {
 public:
  ImageCatalog() : KFileCatalogT("image_catalog.json", false) {}

  // The first entry of the URL in list order.
  Entry FindImageCache(const std::string& url);
  // Saves a downloaded image and records it; false for a missing URL or image, a URL already held
  // or a failed save.
  bool Add2Cache(std::shared_ptr<engine::Texture2D> texture, const std::string& url);
  // The cached image of the URL; a file that is gone or unreadable drops the entry.
  std::shared_ptr<engine::Texture2D> LoadFromDisk(const std::string& url);
  // Forgets the images in memory; the files stay.
  void ReleaseRAM();
};

}  // namespace vn::corelib
