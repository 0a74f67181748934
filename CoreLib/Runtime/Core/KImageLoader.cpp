/*
 * Serves an image by URL from the first place that has it: textures in memory, the catalogue on
 * disk, then a download run as a routine. While a download is listed in loadingMap, further calls
 * for its URL join its callbacks instead of starting another request. Success puts the texture in
 * loadedMap and the catalogue, then runs the callbacks; failure logs a warning and runs none.
 * Downloads need a client from SetHttpClient.
 */
#include "CoreLib/Runtime/Core/KImageLoader.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <utility>

#include "CoreLib/Runtime/Core/ImageCatalog.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "sdk/capture/TextureCodec.h"
#include "sdk/http/IHttpClient.h"

namespace vn::corelib {

struct KImageLoader::Statics {
  ImageCatalog catalog;
  std::unordered_map<std::string, Texture> loadedMap;
  std::unordered_map<std::string, std::shared_ptr<LoaderItem>> loadingMap;
  // Borrowed and never deleted here; each routine reads it once at its start.
  sdk::IHttpClient* client = nullptr;
};

KImageLoader::Statics& KImageLoader::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

void KImageLoader::SetHttpClient(sdk::IHttpClient* client) {
  State().client = client;
}

ImageCatalog& KImageLoader::Catalog() {
  return State().catalog;
}

bool KImageLoader::IsLoading(const std::string& url) {
  return State().loadingMap.contains(url);
}

KImageLoader::Texture KImageLoader::Loaded(const std::string& url) {
  const Statics& state = State();
  const auto loaded = state.loadedMap.find(url);
  return loaded == state.loadedMap.end() ? nullptr : loaded->second;
}

// The callback runs inside this call when the texture is in memory or on disk, otherwise after the
// download.
void KImageLoader::Load(const std::string& url, OnComplete onComplete) {
  if (url.empty()) {
    engine::Runtime::Current().GetLog().Info("Can not load a null url!");
    return;
  }
  Statics& state = State();
  if (const auto loaded = state.loadedMap.find(url); loaded != state.loadedMap.end()) {
    if (onComplete) onComplete(loaded->second);
    return;
  }
  if (const auto loading = state.loadingMap.find(url); loading != state.loadingMap.end()) {
    if (onComplete) {
      std::vector<OnComplete>& callbacks = loading->second->onComplete;
      // A callback equal to a waiting one moves to the end of the list, so it still runs only
      // once.
      std::erase(callbacks, onComplete);
      callbacks.push_back(std::move(onComplete));
    }
    return;
  }
  if (Texture texture = state.catalog.LoadFromDisk(url)) {
    state.loadedMap.emplace(url, texture);
    if (onComplete) onComplete(texture);
    return;
  }
  auto item = std::make_shared<LoaderItem>();
  item->url = url;
  if (onComplete) item->onComplete.push_back(std::move(onComplete));
  KSystem::StartRoutine(LoadImageRoutine(std::move(item)));
}

engine::Routine KImageLoader::LoadImageRoutine(std::shared_ptr<LoaderItem> item) {
  Statics& state = State();
  // The map and the routine share the item, which lets Load append callbacks while the routine
  // waits.
  state.loadingMap[item->url] = item;
  std::shared_ptr<const sdk::HttpRequest> request;
  if (state.client != nullptr) {
    request =
        state.client->Get(item->url, std::chrono::milliseconds(static_cast<int64_t>(kTimeoutSeconds * 1000)));
  }
  const engine::Time& time = engine::Runtime::Current().GetTime();
  const double started = time.ScaledTimeExact();
  std::string error;
  while (request && !request->IsDone()) {
    // The client's own time-out is on the wall clock; this one holds on the game clock too.
    if (time.ScaledTimeExact() - started >= kTimeoutSeconds) {
      // With `error` set, the branches below skip the unfinished request's result.
      error = "timed out";
      break;
    }
    // The request is polled, so an answer that arrives after 0.2 seconds is noticed at about 1
    // second.
    co_await engine::WaitForSeconds(1);
  }

  Texture texture;
  if (!request) {
    error = "no HTTP client";
  } else if (error.empty() && request->HasError()) {
    error = request->Error();
  } else if (error.empty()) {
    texture = std::make_shared<engine::Texture2D>(4, 4);
    const std::string& body = request->Body();
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    if (!sdk::TextureCodec::LoadImage(*texture, std::span<const uint8_t>(bytes, body.size()))) {
      texture.reset();
      error = "the answer is not an image";
    }
  }
  Statics& now = State();
  // Done on failure too, so a later Load can start a new download.
  now.loadingMap.erase(item->url);
  if (!texture) {
    engine::Runtime::Current().GetLog().Warning("LoadImageRoutine error: " + error + "\n" + item->url);
    co_return;
  }
  texture->Apply(false);
  now.loadedMap[item->url] = texture;
  now.catalog.Add2Cache(texture, item->url);
  // By now the URL is in loadedMap and out of loadingMap, so a callback that loads it again is
  // served at once and cannot grow the list being walked.
  for (const OnComplete& callback : item->onComplete) callback(texture);
}

}  // namespace vn::corelib
