/*
 * Runs HTTP GET requests one at a time on a single worker thread. get() queues a request and
 * starts the worker if none exists; run() takes it off the queue, perform() does the blocking
 * transfer, and the answer goes to the Director's scheduler, which calls the callback. The mutex
 * guards the queue, the busy flag, the timeout and the thread handle, and is released during a
 * transfer. shutdown() must come before the scheduler is replaced, because the worker hands its
 * results there.
 */
#include "engine/HttpClient.h"

#include <chrono>
#include <cmath>

#include <strings.h>

#include <curl/curl.h>
#ifdef __ANDROID__
#include <unistd.h>
#endif

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace eng {

namespace {

constexpr size_t kMaxBody = 8 * 1024 * 1024;  // a bigger answer is not one the game asked for

// Shared between perform() and the two curl callbacks. The tooLarge flag records that the size cap
// ended the transfer, which curl itself would report only as a write error.
struct Transfer {
  std::string body;
  bool tooLarge = false;
  const std::atomic<bool>* stopping = nullptr;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // Checked before appending, so the body never grows past the cap: exactly 8388608 bytes pass,
  // one more aborts.
  if (t->body.size() + n > kMaxBody) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, n);
  return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return t->stopping->load() ? 1 : 0;  // non-zero aborts: shutdown does not wait for a slow server
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  static HttpClient instance;
  return &instance;
}

// Global curl setup happens while the singleton is built, before a worker can exist. The
// destructor mirrors this by joining the worker before the global cleanup.
HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
  shutdown();
  curl_global_cleanup();
}

void HttpClient::setTimeoutSeconds(float seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!std::isfinite(seconds) || seconds <= 0) {
    log("HttpClient: ignoring timeout %g s", static_cast<double>(seconds));
    return;
  }
  // Rounds to whole milliseconds but never down to 0, which curl takes as no timeout at all:
  // 0.0004 s becomes 1 ms, 2.5 s becomes 2500.
  timeoutMs_ = std::max(1L, std::lround(seconds * 1000.0f));
}

float HttpClient::getTimeoutSeconds() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<float>(timeoutMs_) / 1000.0f;
}

void HttpClient::get(const std::string& url, const std::string& tag, Callback callback) {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(Request{url, tag, std::move(callback)});
  startLocked();
  wake_.notify_one();
}

// The caller must hold mutex_. A joinable handle means a worker is already there to take the
// request.
void HttpClient::startLocked() {
  if (worker_.joinable()) return;
  stopping_ = false;
  worker_ = std::thread(&HttpClient::run, this);
}

// The busy flag covers the request already taken off the queue but not finished. True does not
// mean that callbacks have run; they still need a frame of the main loop.
bool HttpClient::waitForIdle(double maxSeconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] { return queue_.empty() && !busy_; });
}

void HttpClient::shutdown() {
  std::thread worker;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
    // Moving the handle out leaves worker_ empty, so a later get() can start a new thread. The
    // join then happens without the lock, since run() needs it to notice the stop and return.
    worker = std::move(worker_);
  }
  wake_.notify_all();
  if (worker.joinable()) worker.join();
  std::lock_guard<std::mutex> lock(mutex_);
  stopping_ = false;
  busy_ = false;
  idle_.notify_all();
}

void HttpClient::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Request request = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Copied under the lock, so a changed timeout applies from the next request on and not to the
    // one in flight.
    long timeoutMs = timeoutMs_;
    lock.unlock();

    HttpResponse response = perform(request, timeoutMs);

    lock.lock();
    // Checked under the lock that shutdown() takes, so nothing is handed over once shutdown has begun.
    if (!stopping_ && request.callback) {
      // The callback and everything it touches belong to the main thread.
      auto deliver = [cb = std::move(request.callback), r = std::move(response)]() { cb(r); };
      Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(deliver));
    }
    // Cleared only after the answer is queued for the main thread, so waitForIdle cannot report
    // idle too early.
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

// Called without the lock. Failures come back in response.error and are logged, not thrown.
HttpResponse HttpClient::perform(const Request& request, long timeoutMs) {
  HttpResponse response;
  response.tag = request.tag;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "cannot start a transfer";
    log("HttpClient: %s: %s", request.tag.c_str(), response.error.c_str());
    return response;
  }
  Transfer transfer;
  transfer.stopping = &stopping_;
  char errorText[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  // Other schemes, such as file, make the transfer fail.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // An https request stays https: a redirect to plain http would hand the request and its reply to anyone on
  // the way.
  const bool secure = request.url.size() >= 8 && strncasecmp(request.url.c_str(), "https://", 8) == 0;
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // Curl leaves the progress callback uncalled unless this is 0, and shutdown() relies on that
  // callback to interrupt a transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
#ifdef __ANDROID__
  // A phone keeps its trusted roots as files in a folder of the system's, not where curl looks for a bundle.
  for (const char* roots : {"/apex/com.android.conscrypt/cacerts", "/system/etc/security/cacerts"}) {
    if (access(roots, R_OK) == 0) {
      curl_easy_setopt(curl, CURLOPT_CAPATH, roots);
      break;
    }
  }
#endif

  CURLcode rc = curl_easy_perform(curl);
  // Must be read before the handle is cleaned up.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
  curl_easy_cleanup(curl);

  response.body = std::move(transfer.body);
  if (rc != CURLE_OK) {
    response.error =
        transfer.tooLarge ? "response larger than 8 MiB" : (errorText[0] ? errorText : curl_easy_strerror(rc));
    // A broken transfer drops its partial body, whereas an answer such as 404 keeps its body
    // alongside the error.
    response.body.clear();
  } else if (response.statusCode < 200 || response.statusCode > 299) {
    response.error = "HTTP status " + std::to_string(response.statusCode);
  } else {
    response.succeeded = true;
  }
  if (!response.succeeded) log("HttpClient: %s failed: %s", request.tag.c_str(), response.error.c_str());
  return response;
}

}  // namespace eng
