/*
 * Keeps the attribution service's settings and turns them into the JSON text that crosses to the
 * host. The log level is held as a number and becomes a name only when that text is built; the log
 * callback stays on this side and is not part of the text.
 */
#include "AttributionConfig.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

AttributionConfig::AttributionConfig(std::string appToken, std::string environment)
    : appToken_(std::move(appToken)), environment_(std::move(environment)) {}

void AttributionConfig::setLogLevel(int level, std::function<void(const char*)> callback) {
  logLevel_ = level;
  logCallback_ = std::move(callback);
}

const char* AttributionConfig::logLevelName(int level) {
  switch (level) {
    case 1:
      return "VERBOSE";
    case 2:
      return "DEBUG";
    case 3:
      return "INFO";
    case 4:
      return "WARN";
    case 5:
      return "ERROR";
    case 6:
      return "ASSERT";
    // Same name as level 3, the default: 0 or 7 gives "INFO".
    default:
      return "INFO";
  }
}

std::string AttributionConfig::toHostText() const {
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w(buf);
  w.StartObject();
  w.Key("appToken");
  w.String(appToken_.c_str());
  w.Key("environment");
  w.String(environment_.c_str());
  w.Key("logLevel");
  w.String(logLevelName(logLevel_));
  w.EndObject();
  return buf.GetString();
}
