#pragma once
// HTTP GET requests through libcurl on a worker thread. Each response is handed to its callback on the
// engine's main thread, at the next frame, through the scheduler's main-thread queue.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

struct HttpResponse {
  std::string tag;
  bool succeeded = false;  // the transfer completed with a 2xx status
  long statusCode = 0;     // 0 when no HTTP answer arrived
  std::string body;
  std::string error;  // why it failed, "" on success
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  static HttpClient* getInstance();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void setTimeoutSeconds(float seconds);  // whole request, connection included (default 10 s)
  float getTimeoutSeconds() const;
  void get(const std::string& url, const std::string& tag, Callback callback);

  // Blocks until every queued request has finished and its response is queued for the main thread, or until
  // maxSeconds pass; true when idle. For tests and shutdown.
  bool waitForIdle(double maxSeconds);
  // Aborts the request in flight, drops queued ones and joins the worker. Called at exit; get() restarts it.
  void shutdown();

 private:
  struct Request {
    std::string url, tag;
    Callback callback;
  };

  HttpClient();
  void startLocked();
  void run();
  HttpResponse perform(const Request& request, long timeoutMs);

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the worker waits for work
  std::condition_variable idle_;  // waitForIdle waits for the worker
  std::deque<Request> queue_;
  std::thread worker_;
  bool busy_ = false;
  std::atomic<bool> stopping_{false};
  long timeoutMs_ = 10000;
};

}  // namespace eng
