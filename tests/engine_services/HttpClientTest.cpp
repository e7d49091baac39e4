/*
 * Runs the HTTP client against a small server on the loopback interface, so no outside network is
 * needed. A request is worked on away from the main thread, and its response waits until the
 * director's main loop runs a frame, which then calls the callback on the main thread. The fetch()
 * helper walks through that sequence and checks each stage. The client is a singleton, so a
 * timeout set in one test stays until it is set again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine_services/ServicesFixture.h"

using eng::HttpClient;
using eng::HttpResponse;

namespace {

// A tiny HTTP server on 127.0.0.1 for the client to talk to. "/ok" answers 200, "/missing" 404, and "/slow"
// never answers; anything it does is bounded by poll timeouts and the stop flag.
class TinyServer {
 public:
  // Port 0 lets the system pick a free port, which getsockname() then reports. If binding or
  // listening fails, port_ stays 0 and no thread starts, so tests check port() before using the
  // server.
  TinyServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 8) != 0) return;
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~TinyServer() {
    stop_ = true;
    // The thread is joined before the socket is closed, so serve() never polls a closed
    // descriptor. It is not joinable if the constructor gave up early.
    if (thread_.joinable()) thread_.join();
    close(fd_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }

 private:
  // Handles one connection at a time. Polls last at most 50 ms, so the stop flag is noticed
  // quickly.
  void serve() {
    for (int rounds = 0; !stop_ && rounds < 2000; ++rounds) {  // at most ~100 s, normally a few ms
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string request;
      char buf[1024];
      // A request may arrive in pieces, so reading goes on until the blank line that ends the
      // headers. Forty tries of up to 50 ms limit the wait for a silent client to about 2 s.
      for (int i = 0; i < 40 && request.find("\r\n\r\n") == std::string::npos; ++i) {
        pollfd q{c, POLLIN, 0};
        if (poll(&q, 1, 50) <= 0) continue;
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      // rfind with position 0 can match only at the start, which makes it a prefix test.
      if (request.rfind("GET /slow", 0) == 0) {
        while (!stop_) poll(nullptr, 0, 20);  // holds the connection open until the test ends
      } else {
        bool ok = request.rfind("GET /ok", 0) == 0;
        std::string body = ok ? "<html>country>DE" : "no such page";
        std::string reply = std::string(ok ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                            "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                            body;
        // MSG_NOSIGNAL turns a connection already closed by the client into an error result;
        // otherwise SIGPIPE could end the test program.
        send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
      close(c);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Sends one request and returns its response once the main loop has delivered it.
std::optional<HttpResponse> fetch(const std::string& url, const std::string& tag) {
  std::optional<HttpResponse> got;
  std::thread::id mainThread = std::this_thread::get_id();
  bool onMain = false;
  HttpClient::getInstance()->get(url, tag, [&](const HttpResponse& r) {
    got = r;
    onMain = std::this_thread::get_id() == mainThread;
  });
  // Idle means the transfer is over, not that the callback has run. The 10 s here must exceed the
  // client timeouts the callers set.
  EXPECT_TRUE(HttpClient::getInstance()->waitForIdle(10.0));
  EXPECT_FALSE(got.has_value()) << "delivered before the frame";
  eng::Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_TRUE(onMain);
  return got;
}

}  // namespace

TEST(HttpClient, SuccessErrorStatusRefusedAndTimeout) {
  TinyServer server;
  ASSERT_NE(server.port(), 0);
  HttpClient::getInstance()->setTimeoutSeconds(5);

  auto ok = fetch(server.url("/ok"), "GET test");
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->succeeded);
  EXPECT_EQ(ok->tag, "GET test");
  EXPECT_EQ(ok->statusCode, 200);
  EXPECT_EQ(ok->body, "<html>country>DE");
  EXPECT_EQ(ok->error, "");

  auto missing = fetch(server.url("/missing"), "missing");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->succeeded);
  EXPECT_EQ(missing->statusCode, 404);
  EXPECT_NE(missing->error, "");

  // A port that nobody listens on: take one from the system and close it again.
  int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(probe, reinterpret_cast<sockaddr*>(&addr), &len);
  close(probe);
  auto refused = fetch("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", "refused");
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->succeeded);
  // No HTTP answer arrived, so the status stays 0, unlike the 404 above, which is a complete
  // answer that still counts as a failure.
  EXPECT_EQ(refused->statusCode, 0);
  EXPECT_NE(refused->error, "");

  HttpClient::getInstance()->setTimeoutSeconds(0.3f);
  // This has to be the last request to the server, whose only thread now stays with this
  // connection until the test ends.
  auto slow = fetch(server.url("/slow"), "slow");
  ASSERT_TRUE(slow);
  EXPECT_FALSE(slow->succeeded);
  // Leaving out the first letter accepts both "Timed out" and "timed out".
  EXPECT_NE(slow->error.find("imed out"), std::string::npos) << slow->error;

  // Only http and https are fetched.
  auto file = fetch("file:///etc/passwd", "file");
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->succeeded);
  EXPECT_EQ(file->body, "");
  HttpClient::getInstance()->setTimeoutSeconds(10);
}

TEST(HttpClient, ShutdownAbortsARequestInFlightWithoutDeliveringIt) {
  TinyServer server;
  ASSERT_NE(server.port(), 0);
  // With such a long timeout, only the abort can end the request soon.
  HttpClient::getInstance()->setTimeoutSeconds(60);
  bool called = false;
  HttpClient::getInstance()->get(server.url("/slow"), "slow", [&](const HttpResponse&) { called = true; });
  HttpClient::getInstance()->shutdown();  // must return promptly, not after 60 s
  // Runs a frame so that a response wrongly left in the queue would be delivered and noticed.
  eng::Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_FALSE(called);
  HttpClient::getInstance()->setTimeoutSeconds(10);
}
