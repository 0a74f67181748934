/*
 * Keeps downloaded images as files and finds them again by URL. Add2Cache writes the file before
 * it records the entry, LoadFromDisk fills an entry's texture when it is missing, and ReleaseRAM
 * empties the textures so that the next LoadFromDisk reads the file again.
 */
#include "CoreLib/Runtime/Core/ImageCatalog.h"

#include "CoreLib/Runtime/Core/KFileIO.h"
#include "engine/services/encoding/Digest.h"

namespace vn::corelib {

ImageCatalog::Entry ImageCatalog::FindImageCache(const std::string& url) {
  for (const Entry& entry : Entries()) {
    if (entry->url() == url) return entry;
  }
  return nullptr;
}

bool ImageCatalog::Add2Cache(std::shared_ptr<engine::Texture2D> texture, const std::string& url) {
  if (url.empty()) {
    Warn("url should not be null or empty!");
    return false;
  }
  if (!texture) {
    Warn("tex should not be null or empty!");
    return false;
  }
  if (Get(url)) return false;
  const std::string fileName = engine::Md5Hex(url + texture->Name()) + ".png";
  if (!KFileIO::SaveImage(fileName, *texture, false)) return false;
  auto entry = std::make_shared<ImageCatalogEntry>();
  entry->SetUrl(url);
  entry->localPath = fileName;
  entry->texture = std::move(texture);
  return Add(std::move(entry));
}

std::shared_ptr<engine::Texture2D> ImageCatalog::LoadFromDisk(const std::string& url) {
  const Entry entry = FindImageCache(url);
  if (!entry) return nullptr;
  if (entry->texture) return entry->texture;
  std::shared_ptr<engine::Texture2D> texture = KFileIO::LoadImage(entry->localPath, false, false);
  if (!texture) {
    // Keeping the entry would make Add2Cache refuse the URL although its file cannot be read.
    Remove(url);
    return nullptr;
  }
  entry->texture = texture;
  return texture;
}

void ImageCatalog::ReleaseRAM() {
  if (!_loaded) return;
  // A texture also held elsewhere lives on; only the catalogue's share is dropped.
  for (const Entry& entry : _entries) entry->texture.reset();
}

}  // namespace vn::corelib
