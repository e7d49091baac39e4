/*
 * Turns each analytics call into a record and sends it two ways: to the in-memory recorder, then
 * as a JSON line to the log file. The public calls only fill in a record; send does the rest, so a
 * failed write still leaves the record in memory. One Session shared by the whole program holds
 * the start flag, key, channel and clock. Events sent before the start are recorded too, with a
 * session time of 0, because the clock runs only once started.
 */
#include "MobClickCpp.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <ctime>

#include "AnalyticsRecorder.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

struct Session {
  bool logEnabled = false;
  bool started = false;
  std::string appKey;
  std::string channel;
  double seconds = 0;
  bool reportedWriteFailure = false;
};

Session& session() {
  static Session s;
  return s;
}

// The kind decides which fields appear: use("hint", 2, 5) writes time, session, kind, id, amount 2
// and price 5.0.
void writeLine(const AnalyticsRecord& r) {
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w(buf);
  w.StartObject();
  w.Key("time");
  // Wall-clock seconds; the session field next to it is summed frame time instead.
  w.Int64(static_cast<int64_t>(std::time(nullptr)));
  w.Key("session");
  w.Double(session().seconds);
  w.Key("kind");
  w.String(r.kind.c_str());
  if (!r.id.empty()) {
    w.Key("id");
    w.String(r.id.c_str());
  }
  // A start record carries its channel in the label field, so it is written under its own key
  // here.
  if (r.kind == "start") {
    w.Key("channel");
    w.String(r.label.c_str());
  } else if (r.hasLabel) {
    w.Key("label");
    w.String(r.label.c_str());
  }
  if (!r.attributes.empty()) {
    w.Key("attributes");
    w.StartObject();
    for (const auto& [key, value] : r.attributes) {
      w.Key(key.c_str());
      w.String(value.c_str());
    }
    w.EndObject();
  }
  if (r.kind == "userLevel" || r.kind == "use") {
    w.Key(r.kind == "use" ? "amount" : "level");
    w.Int64(r.number);
  }
  if (r.kind == "use") {
    w.Key("price");
    w.Double(r.price);
  }
  w.EndObject();

  const std::string path = MobClickCpp::logFilePath();
  // Opened and closed for each record, so every line is handed to the system before the call
  // returns.
  if (FILE* f = std::fopen(path.c_str(), "a")) {
    std::fprintf(f, "%s\n", buf.GetString());
    std::fclose(f);
  } else if (!session().reportedWriteFailure) {
    // Set once so that an unwritable directory logs one message, not one per event; reset() clears
    // it.
    session().reportedWriteFailure = true;
    eng::log("analytics: cannot append to %s; events are kept in memory only", path.c_str());
  }
}

void send(const AnalyticsRecord& r) {
  if (session().logEnabled && r.kind == "event") eng::log("analytics: event %s", r.id.c_str());
  AnalyticsRecorder::getInstance().record(r);
  writeLine(r);
}

}  // namespace

void MobClickCpp::setLogEnabled(bool enabled) { session().logEnabled = enabled; }

void MobClickCpp::doNotCallItFromYourCode(const char* appKey, const char* channelId) {
  Session& s = session();
  // A second start keeps the first key and channel and writes no record.
  if (s.started) {
    eng::log("analytics: already started, second start ignored");
    return;
  }
  s.started = true;
  s.appKey = appKey != nullptr ? appKey : "";
  s.channel = channelId != nullptr ? channelId : "";
  AnalyticsRecord r;
  r.kind = "start";
  r.label = s.channel;
  send(r);
}

void MobClickCpp::event(const char* eventId, const char* label) {
  if (eventId == nullptr) return;
  AnalyticsRecord r;
  r.kind = "event";
  r.id = eventId;
  // The flag keeps an empty label, which is written, apart from no label, which is not.
  r.hasLabel = label != nullptr;
  if (label != nullptr) r.label = label;
  send(r);
}

void MobClickCpp::event(const char* eventId, std::map<std::string, std::string>* attributes, int counter) {
  if (eventId == nullptr) return;
  AnalyticsRecord r;
  r.kind = "event";
  r.id = eventId;
  // Copies the map; the caller keeps its own, and null means no attributes.
  if (attributes != nullptr) r.attributes = *attributes;
  r.number = counter;
  send(r);
}

void MobClickCpp::setUserLevel(int level) {
  AnalyticsRecord r;
  r.kind = "userLevel";
  r.number = level;
  send(r);
}

void MobClickCpp::use(const char* item, int amount, double price) {
  AnalyticsRecord r;
  r.kind = "use";
  r.id = item != nullptr ? item : "";
  r.number = amount;
  r.price = price;
  send(r);
}

void MobClickCpp::applicationDidEnterBackground() {
  AnalyticsRecord r;
  r.kind = "background";
  send(r);
}

void MobClickCpp::applicationWillEnterForeground() {
  AnalyticsRecord r;
  r.kind = "foreground";
  send(r);
}

void MobClickCpp::mainloop(float dt) {
  // Zero or negative steps are dropped, so the clock never runs backwards.
  if (session().started && dt > 0) session().seconds += dt;
}

bool MobClickCpp::isStarted() { return session().started; }
const std::string& MobClickCpp::getChannel() { return session().channel; }
bool MobClickCpp::hasAppKey() { return !session().appKey.empty(); }
double MobClickCpp::getSessionSeconds() { return session().seconds; }
std::string MobClickCpp::logFilePath() { return eng::FileUtils::getInstance()->getWritablePath() + "analytics.jsonl"; }

// Also clears the log switch, key and channel; the recorder and the file stay as they are.
void MobClickCpp::reset() { session() = Session{}; }
