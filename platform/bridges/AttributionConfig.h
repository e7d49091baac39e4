#pragma once

#include <functional>
#include <string>

// The start-up settings of the install-attribution service.
class AttributionConfig {
 public:
  static constexpr const char* kEnvironmentProduction = "production";
  static constexpr const char* kEnvironmentSandbox = "sandbox";

  AttributionConfig(std::string appToken, std::string environment);

  // 1 verbose, 2 debug, 3 info, 4 warn, 5 error, 6 assert; the callback, when given, receives the service's log.
  void setLogLevel(int level, std::function<void(const char*)> callback = nullptr);
  int getLogLevel() const { return logLevel_; }
  static const char* logLevelName(int level);  // anything unknown is "INFO"

  const std::string& getAppToken() const { return appToken_; }
  const std::string& getEnvironment() const { return environment_; }
  bool hasLogCallback() const { return static_cast<bool>(logCallback_); }

  // The form handed to the service across the host boundary (a JSON object).
  std::string toHostText() const;

 private:
  std::string appToken_;
  std::string environment_;
  int logLevel_ = 3;
  std::function<void(const char*)> logCallback_;
};
