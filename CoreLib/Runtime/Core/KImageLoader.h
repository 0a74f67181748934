#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/world/render/Texture2D.h"

namespace sdk {
class IHttpClient;
}

namespace vn::corelib {

class ImageCatalog;

// Images by URL: from memory, from the image cache on disk, or downloaded once through the HTTP
// client, then kept in memory and saved to the cache. A download is polled right after it is sent
// and then once a second of game time, so it is delivered at the first poll after it is done. It
// fails, logging "LoadImageRoutine error: " with the reason and the URL and calling nothing, when
// there is no client, after 30 s without an answer, on an error status or on a body that is no
// image; the URL can then be loaded again. The state is per runtime; the client is set per runtime.
class KImageLoader {
 public:
  using Texture = std::shared_ptr<engine::Texture2D>;
  using OnComplete = engine::Action<Texture>;

  static constexpr float kTimeoutSeconds = 30;

  struct LoaderItem {
    std::string url;
    std::vector<OnComplete> onComplete;  // each callback once
  };

  // The client downloads use; not owned, it must outlive its use. Null: downloads fail.
  static void SetHttpClient(sdk::IHttpClient* client);

  // Delivers the image of `url` to `onComplete` (which may be empty): within the call when it is in
  // memory or on disk, else when its download succeeds. An empty URL logs "Can not load a null
  // url!" and calls nothing; a URL already loading takes the callback once.
  static void Load(const std::string& url, OnComplete onComplete);

  static bool IsLoading(const std::string& url);
  // The image of `url` in memory, or null.
  static Texture Loaded(const std::string& url);
  static ImageCatalog& Catalog();

 private:
  struct Statics;
  static Statics& State();
  static engine::Routine LoadImageRoutine(std::shared_ptr<LoaderItem> item);
};

}  // namespace vn::corelib
