/*
 * Runs HTTP transfers over libcurl, one worker thread per request. Get and PostForm both go
 * through Launch, which starts the worker and returns the shared request at once; Run performs the
 * transfer and finishes the request, and the completion is then posted to the main-thread queue.
 * _closing stops transfers under way, while the shared _alive flag silences completions still
 * queued when the client goes. Finished threads are joined at the next launch, the rest in the
 * destructor.
 */
#include "sdk/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace sdk {
namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  // The setup is global to the process, so further clients, even on other threads, must not repeat
  // it.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the write callback fills. libcurl is C: nothing may be thrown through it, so a failure
// (the limit passed, memory exhausted) is kept here and the transfer stopped by returning 0.
struct BodySink {
  std::string body;
  size_t limit = 0;
  std::string failure;
};

size_t AppendBody(char* data, size_t size, size_t count, void* sinkData) noexcept {
  auto& sink = *static_cast<BodySink*>(sinkData);
  const size_t bytes = size * count;
  try {
    // The body never grows past the limit, so the subtraction cannot wrap, whereas adding the
    // sizes could. With a limit of 10 and 8 bytes kept, a chunk of 3 exceeds the remaining 2 and
    // is refused whole.
    if (bytes > sink.limit - sink.body.size()) {
      sink.failure = "the body is larger than the limit of " + std::to_string(sink.limit) + " bytes";
      return 0;
    }
    sink.body.append(data, bytes);
    return bytes;
  } catch (const std::exception& error) {
    sink.failure = std::string("the body could not be kept: ") + error.what();
    return 0;
  }
}

// Called by libcurl while a transfer runs; a non-zero answer aborts it.
int AbortWhenClosing(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept {
  return static_cast<std::atomic<bool>*>(closing)->load(std::memory_order_relaxed) ? 1 : 0;
}

// Owns what one transfer needs. libcurl does not copy the header list or the mime tree when they
// are set as options, so both must live until the transfer ends; the free functions accept null
// for a plain GET.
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
    // libcurl copies the data, and the explicit size keeps zero bytes inside a value.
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

// Holds the multi handle that the worker waits on and the destructor wakes. The thread and its
// Worker entry share it, so it is still there for a wakeup after Run has returned.
struct HttpClient::Waker {
  CURLM* multi = curl_multi_init();
  ~Waker() { curl_multi_cleanup(multi); }
  Waker() = default;
  Waker(const Waker&) = delete;
  Waker& operator=(const Waker&) = delete;
};

HttpClient::HttpClient(engine::MainThreadQueue& queue) : _queue(queue) {
  InitialiseCurlOnce();
}

HttpClient::~HttpClient() {
  // The order matters. Completions are silenced first, and _closing is set before the wakeups,
  // since a worker woken earlier could find it false and wait again. All workers are woken before
  // the first join, so they wind down together and not one after another.
  _alive->store(false);
  _closing.store(true);
  for (auto& worker : _workers) {
    if (worker.waker->multi) curl_multi_wakeup(worker.waker->multi);
  }
  for (auto& worker : _workers) worker.thread.join();
}

std::shared_ptr<const HttpRequest> HttpClient::PostForm(const std::string& url, HttpForm form,
                                                        Timeout timeout, Completion completion,
                                                        BodyLimit bodyLimit) {
  return Launch(url, std::move(form), timeout, std::move(completion), bodyLimit);
}

std::shared_ptr<const HttpRequest> HttpClient::Get(const std::string& url, Timeout timeout,
                                                   Completion completion, BodyLimit bodyLimit) {
  return Launch(url, std::nullopt, timeout, std::move(completion), bodyLimit);
}

std::shared_ptr<const HttpRequest> HttpClient::Launch(std::string url, std::optional<HttpForm> form,
                                                      Timeout timeout, Completion completion,
                                                      BodyLimit bodyLimit) {
  // Clears out ended threads here, so the list does not grow with each request ever made.
  JoinFinishedWorkers();
  auto request = std::make_shared<HttpRequest>();
  auto waker = std::make_shared<Waker>();
  // The worker gets its own url, form and completion, because Launch returns while the transfer
  // runs. Using this is sound since the destructor joins the thread.
  std::thread thread([this, request, waker, url = std::move(url), form = std::move(form), timeout,
                      completion = std::move(completion), bodyLimit] {
    try {
      Run(*request, *waker, url, form, timeout, bodyLimit);
    } catch (const std::exception& error) {
      // An exception leaving the thread function would end the process, so it becomes the
      // request's error, unless the request was already finished.
      if (!request->IsDone()) request->Finish(0, {}, std::string("the transfer failed: ") + error.what());
    }
    if (!completion) return;
    try {
      // The queue may run this after the client is gone, so it holds the flag and the request by
      // shared pointer and does not touch the client.
      _queue.Post([alive = _alive, request, completion] {
        if (alive->load()) completion(*request);
      });
    } catch (const std::exception&) {
      // Without memory for the notice the completion cannot run; the request still reads as done.
    }
  });
  _workers.push_back(Worker{request, std::move(waker), std::move(thread)});
  return request;
}

void HttpClient::Run(HttpRequest& request, Waker& waker, const std::string& url,
                     const std::optional<HttpForm>& form, Timeout timeout, BodyLimit bodyLimit) {
  EasyHandle easy;
  if (!easy.curl || !waker.multi) {
    request.Finish(0, {}, "cannot create a transfer");
    return;
  }
  BodySink sink;
  sink.limit = bodyLimit;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(easy.curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy.curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for timeouts, which is unsuitable with several threads.
  curl_easy_setopt(easy.curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy.curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(easy.curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy.curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy.curl, CURLOPT_WRITEDATA, &sink);
  // A body announced larger than the limit is refused before any of it arrives.
  curl_easy_setopt(easy.curl, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(std::min<BodyLimit>(bodyLimit, INT64_MAX)));
  // libcurl calls the progress function only when progress is switched on.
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

  // The transfer runs on the worker's own multi handle, so that the client's destructor can wake
  // a wait on the network and the transfer ends at once.
  CURLcode code = CURLE_OK;
  // Holds reasons found by the loop itself; code stays CURLE_OK on those paths, so this text is
  // what marks the failure.
  std::string failure;
  curl_multi_add_handle(waker.multi, easy.curl);
  int running = 1;
  while (running > 0) {
    if (curl_multi_perform(waker.multi, &running) != CURLM_OK) {
      failure = "the transfer failed";
      break;
    }
    // Checked after each step and before the wait. A transfer that completes just as the client
    // closes is still reported as closed.
    if (_closing.load()) {
      failure = "the client was closed";
      break;
    }
    // Waits for network activity for up to 1000 ms. A wakeup sent just before the wait is not
    // lost: it makes this poll return at once.
    if (running > 0 && curl_multi_poll(waker.multi, nullptr, 0, 1000, nullptr) != CURLM_OK) {
      failure = "the transfer failed";
      break;
    }
  }
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(waker.multi, &queued)) {
    // The transfer's own result arrives as a message on the multi handle, so it is read before the
    // easy handle is removed.
    if (message->msg == CURLMSG_DONE && message->easy_handle == easy.curl) code = message->data.result;
  }
  // Must come before EasyHandle's destructor, which cleans up a handle that should no longer
  // belong to a multi handle.
  curl_multi_remove_handle(waker.multi, easy.curl);

  long status = 0;
  curl_easy_getinfo(easy.curl, CURLINFO_RESPONSE_CODE, &status);
  std::string error;
  // The most specific reason wins. A body over the limit stops the transfer through AppendBody,
  // and libcurl then reports just a write error, so the sink's text is taken before the code.
  if (!failure.empty()) {
    error = failure;
  } else if (!sink.failure.empty()) {
    error = sink.failure;
  } else if (code == CURLE_FILESIZE_EXCEEDED) {
    error = "the body is larger than the limit of " + std::to_string(bodyLimit) + " bytes";
  } else if (code != CURLE_OK) {
    // The buffer stays empty when libcurl has no detail to give; the general text for the code
    // stands in.
    error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
  } else if (status >= 300 && status < 400) {
    error = "HTTP status " + std::to_string(status) + " (redirects are not followed)";
  } else if (status >= 400) {
    error = "HTTP status " + std::to_string(status);
  }
  // The body is passed on even with an error, so a 404 keeps its page and a broken transfer keeps
  // what had arrived. A status of 200 leaves the error empty.
  request.Finish(status, std::move(sink.body), std::move(error));
}

void HttpClient::JoinFinishedWorkers() {
  // Moves running workers to the front, in no fixed order, and leaves the finished ones as the
  // tail to erase.
  auto finished = std::partition(_workers.begin(), _workers.end(),
                                 [](const Worker& worker) { return !worker.request->IsDone(); });
  // Destroying a std::thread that was not joined ends the process, so the join precedes the erase.
  // A finished request may still have its completion to post, so the wait is short but not always
  // zero.
  for (auto it = finished; it != _workers.end(); ++it) it->thread.join();
  _workers.erase(finished, _workers.end());
}

}  // namespace sdk
