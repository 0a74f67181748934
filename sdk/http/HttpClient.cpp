#include "sdk/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

namespace sdk {
namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// Called by libcurl while a transfer runs; a non-zero answer aborts it.
int AbortWhenClosing(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(closing)->load(std::memory_order_relaxed) ? 1 : 0;
}

struct EasyHandle {
  CURL* curl = curl_easy_init();
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  ~EasyHandle() {
    curl_slist_free_all(headers);
    curl_mime_free(mime);
    curl_easy_cleanup(curl);
  }
};

curl_mime* BuildMime(CURL* curl, const HttpForm& form) {
  curl_mime* mime = curl_mime_init(curl);
  for (const auto& [name, value] : form.Fields) {
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, value.data(), value.size());
  }
  if (form.File) {
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, form.File->Name.c_str());
    curl_mime_data(part, reinterpret_cast<const char*>(form.File->Bytes.data()), form.File->Bytes.size());
    curl_mime_filename(part, form.File->FileName.c_str());
    curl_mime_type(part, form.File->ContentType.c_str());
  }
  return mime;
}

}  // namespace

HttpClient::HttpClient(engine::MainThreadQueue& queue) : _queue(queue) {
  InitialiseCurlOnce();
}

HttpClient::~HttpClient() {
  _alive->store(false);
  _closing.store(true);
  for (auto& worker : _workers) worker.thread.join();
}

std::shared_ptr<const HttpRequest> HttpClient::PostForm(const std::string& url, HttpForm form,
                                                        Timeout timeout, Completion completion) {
  return Launch(url, std::move(form), timeout, std::move(completion));
}

std::shared_ptr<const HttpRequest> HttpClient::Get(const std::string& url, Timeout timeout,
                                                   Completion completion) {
  return Launch(url, std::nullopt, timeout, std::move(completion));
}

std::shared_ptr<const HttpRequest> HttpClient::Launch(std::string url, std::optional<HttpForm> form,
                                                      Timeout timeout, Completion completion) {
  JoinFinishedWorkers();
  auto request = std::make_shared<HttpRequest>();
  std::thread thread([this, request, url = std::move(url), form = std::move(form), timeout,
                      completion = std::move(completion)] {
    Run(*request, url, form, timeout);
    if (!completion) return;
    _queue.Post([alive = _alive, request, completion] {
      if (alive->load()) completion(*request);
    });
  });
  _workers.push_back(Worker{request, std::move(thread)});
  return request;
}

void HttpClient::Run(HttpRequest& request, const std::string& url, const std::optional<HttpForm>& form,
                     Timeout timeout) {
  EasyHandle easy;
  if (!easy.curl) {
    request.Finish(0, {}, "cannot create a transfer");
    return;
  }
  std::string body;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(easy.curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy.curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy.curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy.curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(easy.curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy.curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy.curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy.curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy.curl, CURLOPT_XFERINFOFUNCTION, AbortWhenClosing);
  curl_easy_setopt(easy.curl, CURLOPT_XFERINFODATA, &_closing);
  if (form) {
    easy.mime = BuildMime(easy.curl, *form);
    curl_easy_setopt(easy.curl, CURLOPT_MIMEPOST, easy.mime);
    // Send the body at once instead of waiting for a "100 Continue" first.
    easy.headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy.curl, CURLOPT_HTTPHEADER, easy.headers);
  }

  CURLcode code = curl_easy_perform(easy.curl);
  long status = 0;
  curl_easy_getinfo(easy.curl, CURLINFO_RESPONSE_CODE, &status);
  std::string error;
  if (code != CURLE_OK) {
    error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
  } else if (status >= 400) {
    error = "HTTP status " + std::to_string(status);
  }
  request.Finish(status, std::move(body), std::move(error));
}

void HttpClient::JoinFinishedWorkers() {
  auto finished = std::partition(_workers.begin(), _workers.end(),
                                 [](const Worker& worker) { return !worker.request->IsDone(); });
  for (auto it = finished; it != _workers.end(); ++it) it->thread.join();
  _workers.erase(finished, _workers.end());
}

}  // namespace sdk
