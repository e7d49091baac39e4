#pragma once
// The celebration of a won game: once the last card has landed, the cards leap off the foundations
// one after another, fall, bounce along the bottom of the screen leaving a fading trail, and leave the
// screen. It lasts at most kSeconds; a tap skips it. Then `onDone` runs (the win dialog opens).
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"

namespace eng {
class Sprite;
}

class WinCascade : public eng::Node {
 public:
  static constexpr float kSeconds = 3.0f;
  static constexpr float kLaunchInterval = 0.055f;  // 52 cards leave within 2.9 s
  static constexpr float kGravity = -2600;          // design units per second squared
  static constexpr float kBounce = 0.72f;           // share of the speed a bounce keeps
  static constexpr float kTrailInterval = 1.0f / 20;
  static constexpr float kTrailFade = 0.45f;

  // `cards` are the foundation cards bottom first, each foundation's pile one after another.
  static WinCascade* create(std::vector<eng::Sprite*> cards, std::function<void()> onDone, unsigned seed);
  bool init(std::vector<eng::Sprite*> cards, std::function<void()> onDone, unsigned seed);

  // Ends it now (a tap does this too); `onDone` runs once, in any case.
  void finish();
  bool isFinished() const { return finished_; }
  // What the frames cost: pictures in flight and trail copies on screen right now.
  int flyingCount() const { return static_cast<int>(flyers_.size()); }
  int trailCount() const { return static_cast<int>(trail_.size()); }

 private:
  struct Flyer {
    eng::Sprite* sprite = nullptr;
    eng::Vec2 velocity;
    float sinceTrail = 0;
  };
  struct Ghost {
    eng::Sprite* sprite = nullptr;
    float age = 0;
  };

  void tick(float dt);
  void launchNext();
  void leaveTrail(const Flyer& f);
  float nextRandom();  // 0..1, reproducible from the seed

  std::vector<eng::Sprite*> cards_;  // still on the foundations, the next to leap last
  std::vector<eng::Sprite*> allCards_;
  std::vector<Flyer> flyers_;
  std::vector<Ghost> trail_;
  std::function<void()> onDone_;
  eng::Size visible_;
  float elapsed_ = 0;
  float sinceLaunch_ = 0;
  unsigned seed_ = 1;
  bool finished_ = false;
};
