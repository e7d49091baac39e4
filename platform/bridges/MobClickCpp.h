#pragma once

#include <map>
#include <string>

// Our analytics layer. Every call is kept in the in-memory recorder and appended as one JSON object per line to
// "analytics.jsonl" in the writable directory. The app key is kept but never written or logged.
class MobClickCpp {
 public:
  static void setLogEnabled(bool enabled);
  // Starts a session with the app key and the distribution channel.
  static void doNotCallItFromYourCode(const char* appKey, const char* channelId);
  static void event(const char* eventId, const char* label = nullptr);
  static void event(const char* eventId, std::map<std::string, std::string>* attributes, int counter = 0);
  static void setUserLevel(int level);
  static void use(const char* item, int amount, double price);
  // The app left the screen or came back to it: recorded, so that a session's pauses show in the log.
  static void applicationDidEnterBackground();
  static void applicationWillEnterForeground();
  // Advances the session clock; called every frame once the main loop glue is installed.
  static void mainloop(float dt);

  static bool isStarted();
  static const std::string& getChannel();
  static bool hasAppKey();
  static double getSessionSeconds();
  static std::string logFilePath();
  // Tests begin a clean run: not started, no session time.
  static void reset();
};
