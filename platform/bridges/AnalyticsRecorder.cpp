/*
 * Keeps analytics records in one process-wide list; ofKind returns copies of the matching ones in
 * recorded order.
 */
#include "AnalyticsRecorder.h"

AnalyticsRecorder& AnalyticsRecorder::getInstance() {
  static AnalyticsRecorder recorder;
  return recorder;
}

std::vector<AnalyticsRecord> AnalyticsRecorder::ofKind(const std::string& kind) const {
  std::vector<AnalyticsRecord> out;
  for (const AnalyticsRecord& r : records_)
    if (r.kind == kind) out.push_back(r);
  return out;
}
