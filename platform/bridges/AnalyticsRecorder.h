#pragma once

#include <map>
#include <string>
#include <vector>

// One call that reached the analytics layer.
struct AnalyticsRecord {
  std::string kind;   // "start", "event", "userLevel", "use", "background" or "foreground"
  std::string id;     // the event id, or the item of "use"
  std::string label;  // the event label, or the channel of "start"
  bool hasLabel = false;
  std::map<std::string, std::string> attributes;
  long long number = 0;  // the level of "userLevel", the amount of "use"
  double price = 0;      // the price of "use"
};

// In-memory record of everything sent to analytics, in order; tests read it.
class AnalyticsRecorder {
 public:
  static AnalyticsRecorder& getInstance();
  void record(const AnalyticsRecord& r) { records_.push_back(r); }
  const std::vector<AnalyticsRecord>& records() const { return records_; }
  std::vector<AnalyticsRecord> ofKind(const std::string& kind) const;
  void clear() { records_.clear(); }

 private:
  std::vector<AnalyticsRecord> records_;
};
