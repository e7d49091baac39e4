/*
 * Drives the analytics helper through games, shop visits, a daily user report, bucket labels and a
 * country lookup, and compares what the recorder stored afterwards. Calls on InfoHelper append
 * records in order, so the tests read them by index, and a test that plays several games clears
 * the recorder between them. The lookup runs over real HTTP against a small server on its own
 * thread; its answer takes effect only when a frame runs after the client has gone idle. A test
 * that looks up twice resets MobClickCpp first, so that the later start can be told from the
 * earlier one.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "DataManager.h"
#include "EconomyFixture.h"
#include "engine/HttpClient.h"
#include "platform/bridges/MobClickCppDelegate.h"

namespace {

// Answers every request on 127.0.0.1 with one fixed body, until destroyed.
class OneBodyServer {
 public:
  // The port in the address stays zero, so the system picks a free one and getsockname reads it
  // back. If a socket call fails, port_ stays 0 and no thread starts, which a test can check
  // through port().
  explicit OneBodyServer(std::string body) : body_(std::move(body)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd_, 4) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return;
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~OneBodyServer() {
    // The flag goes up before the socket is shut down, so the loop ends whether the thread is
    // waiting in accept or busy with a client. Joining last keeps the members alive until the
    // thread has finished with them.
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    if (thread_.joinable()) thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/country"; }
  int port() const { return port_; }

 private:
  // Serves one connection at a time and reads the request once without parsing it, so path and
  // method make no difference to the answer.
  void serve() {
    while (!stop_) {
      const int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      char buf[2048];
      (void)::recv(client, buf, sizeof buf, 0);
      // Content-Length is computed from the body, so the client knows where it ends for a body of
      // any length. MSG_NOSIGNAL below turns a client that has already hung up into a failed send
      // instead of a SIGPIPE that would end the test process.
      const std::string reply =
          "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body_.size()) +
          "\r\nConnection: close\r\n\r\n" + body_;
      (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }
  std::string body_;
  int fd_ = -1;
  int port_ = 0;
  // Atomic because the destructor sets it on the test's thread while serve() reads it on the
  // server's.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// An event is listed by its id and any other record by its kind, which is why "userLevel" and
// "use" can stand beside event ids in an expected list.
std::vector<std::string> idsOf(const std::vector<AnalyticsRecord>& records) {
  std::vector<std::string> ids;
  for (const AnalyticsRecord& r : records) ids.push_back(r.kind == "event" ? r.id : r.kind);
  return ids;
}

}  // namespace

class AnalyticsTest : public EconomyTest {
 protected:
  // Runs the lookup and the frames until the response has been handled on the main thread.
  void lookUp(const std::string& endpoint) {
    InfoHelper::getInstance()->setCountryEndpoint(endpoint);
    InfoHelper::getInstance()->initUmengWithCountry();
    // A failed ASSERT returns from this helper only; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(eng::HttpClient::getInstance()->waitForIdle(10.0));
    frame(1.0f / 60);
  }
  const std::vector<AnalyticsRecord>& records() { return AnalyticsRecorder::getInstance().records(); }
};

TEST_F(AnalyticsTest, ABetGameReportsItsPropsThenItsCardsHomeWhenItEnds) {
  InfoHelper* info = InfoHelper::getInstance();
  info->GameStart(GameMode_Bet, 500);
  // Three undos at stake 500 become one record with the value "500_3", not three records. The
  // props that were not bought leave no record.
  for (int i = 0; i < 3; ++i) info->undoBuy();
  numManager::getInstance()->setfoundationSolitaireNum(17);
  info->GameEnd();
  ASSERT_EQ(idsOf(records()), (std::vector<std::string>{"00BetUndo", "00BetWin"}));
  EXPECT_EQ(records()[0].attributes, (std::map<std::string, std::string>{{"bet_undo", "500_3"}}));
  EXPECT_EQ(records()[1].attributes, (std::map<std::string, std::string>{{"bet_win", "500_17"}}));
  EXPECT_EQ(info->getGameMode(), GameMode_None);
  info->GameEnd();  // reported once
  EXPECT_EQ(records().size(), 2u);

  // Every prop, in the fixed order, and a daily challenge without a stake.
  AnalyticsRecorder::getInstance().clear();
  // The props are bought in a different order from the one expected below, so the list proves that
  // the report's order does not depend on the order of purchase.
  info->GameStart(GameMode_Bet, 1500);
  info->shuffleBuy();
  info->undoBuy();
  info->freeBuy();
  info->flipBuy();
  info->flipBuy();
  info->GameEnd();
  EXPECT_EQ(idsOf(records()),
            (std::vector<std::string>{"00BetFlip", "00BetFree", "00BetUndo", "00BetShuffle", "00BetWin"}));
  EXPECT_EQ(records()[0].attributes.at("bet_flip"), "1500_2");
  AnalyticsRecorder::getInstance().clear();
  // A daily game puts the prop's name where a bet game puts the stake, giving "free_2" for two
  // purchases, and adds no win record.
  info->GameStart(GameMode_Daily, 0);
  info->freeBuy();
  info->freeBuy();
  info->GameEnd();
  ASSERT_EQ(idsOf(records()), (std::vector<std::string>{"01DailyProp"}));
  EXPECT_EQ(records()[0].attributes.at("bet_prop"), "free_2");
}

TEST_F(AnalyticsTest, EventNamesAndTheirValues) {
  InfoHelper* info = InfoHelper::getInstance();
  info->Bet_play(4000);
  info->Daily_Enter("2024-03-09");
  info->ShopEnter(ShopEnterType::diamon);
  info->ShopBuy(ShopBuyType::coin, 5000);
  info->adsVedio(AdsStatus::request, VedioSource::unity);
  info->Rate(RateType::rate);
  info->clickMoreapp("spider");
  info->Bonus();
  using Attrs = std::map<std::string, std::string>;
  const std::vector<std::pair<std::string, Attrs>> expected = {{"00Bet", {{"bet", "4000"}}},
                                                               {"01Daily", {{"date", "2024-03-09_enter"}}},
                                                               {"02Shop", {{"shop", "diamon"}}},
                                                               {"02Purchase", {{"purchase", "coin_5000"}}},
                                                               {"04Video", {{"ad_vid", "unity_request"}}},
                                                               {"05Rating", {{"rating", "rate"}}},
                                                               {"08Moreapp", {{"app", "spider"}}},
                                                               {"03Bonus", {}}};
  // Stops the test on a wrong count, because the loop below indexes the records by position.
  ASSERT_EQ(records().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(records()[i].id, expected[i].first);
    EXPECT_EQ(records()[i].attributes, expected[i].second);
  }
  EXPECT_FALSE(records().back().hasLabel);
  // Numbers cast into the enums from outside their named values must give a fixed text, both above
  // and below the range.
  EXPECT_EQ(InfoHelper::ToString(static_cast<PropType>(9)), "error");
  EXPECT_EQ(InfoHelper::ToString(static_cast<VedioSource>(-1)), "error");
}

TEST_F(AnalyticsTest, TheUserReportGoesOutOncePerDay) {
  InfoHelper* info = InfoHelper::getInstance();
  info->readData();
  DataManager::getInstance()->setisLeft(true);
  DataManager::getInstance()->setCardBack(3);
  DateUtils::getInstance()->setFixedTime(localNoon(2024, 3, 9));
  info->setUserInfo();
  info->setUserInfo();  // a second game on the same day
  ASSERT_EQ(idsOf(records()),
            (std::vector<std::string>{"06Coin", "06Diamond", "07Music", "07SFX", "07AutoCollect", "07Hint",
                                      "07Lefthand", "07CardBack", "07CardFront", "userLevel", "use"}));
  // Only the first nine records are compared by label; the last two are checked by number and id.
  // The left-hand "on" and the card back "3" come from the settings made above.
  const std::vector<std::string> labels = {"2000-2499", "100-109", "on", "on", "off", "on", "on", "3", "0"};
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(records()[i].label, labels[i]) << records()[i].id;
  EXPECT_EQ(records()[9].number, 1);
  EXPECT_EQ(records()[10].id, "forlevel");
  EXPECT_EQ(DataManager::getInstance()->getUserInfoDay(), (YMD{2024, 3, 9}));

  // A new date lets the report out again: eleven records from the first day and eleven more make
  // 22.
  DateUtils::getInstance()->setFixedTime(localNoon(2024, 3, 10));
  info->setUserInfo();
  EXPECT_EQ(records().size(), 22u);
}

TEST_F(AnalyticsTest, BucketsMatchInclusivelyAndTheFirstOfTwoOverlappingWins) {
  std::string json =
      "{\"coin\":[{\"min\":\"0\",\"max\":\"10\",\"tag\":\"low\"},"
      "{\"min\":\"5\",\"max\":\"20\",\"tag\":\"overlap\"}";
  // Starts at 2 because two coin buckets are already written, so the list ends with exactly 130.
  // The filler covers only the balance 1000.
  for (int i = 2; i < 130; ++i) json += ",{\"min\":\"1000\",\"max\":\"1000\",\"tag\":\"k\"}";
  json += "],\"diamond\":[";
  for (int i = 0; i < 130; ++i) json += std::string(i ? "," : "") + "{\"min\":\"0\",\"max\":\"9\",\"tag\":\"d\"}";
  json += "]}";
  InfoHelper* info = InfoHelper::getInstance();
  ASSERT_TRUE(info->readDataFromText(json));
  // A balance of 10 lies in both 0-10 and 5-20 and takes the first tag; 11 fits only the second,
  // and 999 falls in the gap before the filler.
  EXPECT_EQ(info->format_coin(10), "low");
  EXPECT_EQ(info->format_coin(11), "overlap");
  EXPECT_EQ(info->format_coin(999), "ERROR");
  EXPECT_EQ(info->format_diamond(9), "d");

  // Fewer than 130 buckets is a broken file: one log line, and every balance reports ERROR.
  logs.clear();
  // This text is well-formed JSON but has empty lists. The buckets loaded before must not survive
  // the failure: 0 would have been "low" and is now "ERROR".
  EXPECT_FALSE(info->readDataFromText("{\"coin\":[],\"diamond\":[]}"));
  EXPECT_TRUE(logged("info.json"));
  EXPECT_EQ(info->format_coin(0), "ERROR");
}

TEST_F(AnalyticsTest, TheCountryLookupNamesTheChannel) {
  struct LookupCase {
    std::string body;
    std::string channel;
  };
  // The channel is whatever follows the first '>' of the body, so "a>b>c" gives "b>c". A body
  // without one gives an empty channel, which differs from the "NULL" of a failed lookup.
  for (const LookupCase& c : {LookupCase{"<html>CN", "CN"}, LookupCase{"a>b>c", "b>c"}, LookupCase{"US", ""}}) {
    MobClickCpp::reset();
    logs.clear();
    OneBodyServer server(c.body);
    ASSERT_NE(server.port(), 0);
    lookUp(server.url());
    EXPECT_TRUE(MobClickCpp::isStarted()) << c.body;
    EXPECT_EQ(MobClickCpp::getChannel(), c.channel);
    EXPECT_TRUE(logged("GET test completed"));
    EXPECT_TRUE(logged("response code: 200"));
  }
  EXPECT_TRUE(MobClickCppDelegate::isMainLoopInstalled());
  // Session time has to grow with the frames that run once the lookup has started the session.
  const double before = MobClickCpp::getSessionSeconds();
  frame(0.5f);
  EXPECT_GT(MobClickCpp::getSessionSeconds(), before);
}

TEST_F(AnalyticsTest, AFailedOrMissingLookupStartsWithTheNullChannelAndTheKeyIsNeverWritten) {
  int closedPort = 0;
  {
    // The server lives only for this block; its destructor closes the socket, so the port it had
    // is one where nothing listens and the connection fails.
    OneBodyServer gone("x");
    closedPort = gone.port();
  }
  lookUp("http://127.0.0.1:" + std::to_string(closedPort) + "/country");
  EXPECT_EQ(MobClickCpp::getChannel(), "NULL");
  EXPECT_TRUE(logged("response failed"));
  EXPECT_TRUE(logged("error buffer: "));

  MobClickCpp::reset();
  logs.clear();
  lookUp("");  // a build without a lookup service: nothing went wrong, so nothing is said
  EXPECT_TRUE(logs.empty()) << logs.front();
  EXPECT_TRUE(MobClickCpp::isStarted());
  EXPECT_EQ(MobClickCpp::getChannel(), "NULL");
  EXPECT_TRUE(MobClickCpp::hasAppKey());

  // Sends one event so that the log file has a line to inspect for the channel and the id, and for
  // the absence of the key.
  InfoHelper::getInstance()->Video();
  std::ifstream file(MobClickCpp::logFilePath());
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\"channel\":\"NULL\""), std::string::npos);
  EXPECT_NE(text.str().find("\"id\":\"03Video\""), std::string::npos);
  EXPECT_EQ(text.str().find(InfoHelper::appKey()), std::string::npos);
  for (const std::string& line : logs) EXPECT_EQ(line.find(InfoHelper::appKey()), std::string::npos) << line;
  // Pins the key's length, so the searches above are known to have looked for a full key of 24
  // characters.
  EXPECT_EQ(std::string(InfoHelper::appKey()).size(), 24u);
}
