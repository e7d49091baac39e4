#pragma once
// The desktop program's stand-in for the phone's host activity: it owns the splash image, the back key
// (Escape), the rewarded video and link opening, and answers the host methods the game calls through
// eng::host. Everything here runs on the main thread except the video's calls into the game.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Types.h"

namespace eng {
class Renderer;
}

namespace desktop {

// Class paths under which the host methods are registered; the game's bridge looks them up by these.
inline constexpr const char* kHostActivityClass = "com/solitaire/klondike/AppActivity";
inline constexpr const char* kEngineActivityClass = "com/solitaire/engine/EngineActivity";

// The game's native functions that a phone's host activity calls back. The host finds them by their JNI
// names in the program, as a phone's JVM does; tests may set stand-ins instead (none set: the game's own).
// A callback left empty is simply not called. They may be called on a thread of the host.
struct GameCallbacks {
  std::function<void()> VideoShow;   // a rewarded video has started
  std::function<void()> VideoClose;  // a rewarded video was watched to the end and earns its reward
  std::function<void()> saveData;    // save the timed rewards now (asked as a video starts)
  std::function<bool()> backKey;     // on the main thread: true when the game used the back key
};
void setGameCallbacks(GameCallbacks callbacks);

class DesktopScreens;

class DesktopHost {
 public:
  // What the host asks of the program around it; all are called on the main thread.
  struct Program {
    std::function<void()> enterBackground;  // the video covers the game, as a phone's video screen does
    std::function<void()> enterForeground;
    std::function<void()> quit;                                  // the back key left the game
    std::function<bool(const std::string&)> openLink = nullptr;  // default: the browser
  };

  static constexpr float kVideoSeconds = 5.0f;         // length of the simulated video
  static constexpr float kVideoEndHoldSeconds = 1.0f;  // "reward earned" shown before it closes itself
  static constexpr float kQuitConfirmSeconds = 2.0f;   // second Escape within this quits

  explicit DesktopHost(Program program);
  ~DesktopHost();  // ends a running video (no reward) and removes the host methods
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Registers "removeImgView", "enableKeyback", "disenableKeyback", "showUnity" and "gotoURL".
  void install();

  // Once a frame on the main thread with the wall-clock time that passed.
  void update(float dt);
  // Draws the splash, the video and notices over the game. visible is the design-space visible size.
  void draw(eng::Renderer& renderer, eng::Size visible);

  // Input in design coordinates; true when the host took it (the game must not see it).
  bool pointerPressed(eng::Vec2 design);
  bool pointerReleased(eng::Vec2 design);
  bool pointerBlocked() const;
  void setVisibleSize(eng::Size visible) {
    visible_ = visible;
  }  // also taken from every draw  // true while something of the host covers the game
  // The back key (Escape). True when the host handled it.
  bool backKey();

  bool isSplashShown() const;
  bool isBackKeyEnabled() const { return backKeyEnabled_; }
  bool isVideoPlaying() const { return video_.active; }
  float videoSecondsLeft() const;
  std::string noticeText() const { return notice_; }
  eng::Rect videoCloseButton(eng::Size visible) const;  // where the close button lies, design units

  // The host methods, also reachable directly.
  void removeImgView();
  void enableKeyback();
  void disenableKeyback();
  void showUnity();
  void gotoURL(const std::string& url);

 private:
  enum class Outcome { None, Watched, ClosedEarly };
  struct Video {
    bool active = false;
    bool backgroundEntered = false;
    float elapsed = 0;
    Outcome outcome = Outcome::None;
  };

  void finishVideo(Outcome outcome);
  void endVideoThread();
  void showNotice(const std::string& text, float seconds);

  Program program_;
  eng::Size visible_{852, 1136};
  bool installed_ = false;
  bool splashShown_ = true;
  float splashFade_ = 0;  // > 0 while the splash fades out after removal
  bool backKeyEnabled_ = true;
  float quitConfirmLeft_ = 0;
  std::string notice_;
  float noticeLeft_ = 0;

  Video video_;
  std::mutex videoMutex_;
  std::condition_variable videoDone_;
  Outcome threadOutcome_ = Outcome::None;  // guarded by videoMutex_: hand-over to the video thread
  std::thread videoThread_;

  std::unique_ptr<DesktopScreens> screens_;
};

}  // namespace desktop
