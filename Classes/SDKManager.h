#pragma once

#include <atomic>
#include <string>

// The game's door to the host activity: static host methods called by name and signature. A method the host
// lacks is skipped silently.
class SDKManager {
 public:
  static constexpr const char* kHostActivityClass = "com/solitaire/klondike/AppActivity";
  static constexpr const char* kEngineActivityClass = "com/solitaire/engine/EngineActivity";

  static SDKManager* getInstance();
  virtual ~SDKManager() = default;

  // Set by the host's report of a closed rewarded video (possibly on another thread), cleared once granted.
  virtual bool getVideoShow() const { return videoShow.load(); }
  virtual void setVideoShow(bool v) { videoShow.store(v); }

  void initADS();
  void loadVideo();
  void removeImgView();
  void enableKeyback();
  void disenableKeyback();
  void gotoURL(const std::string& link);

 private:
  SDKManager() = default;
  std::atomic<bool> videoShow{false};
};
