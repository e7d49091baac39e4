#pragma once
// A layout's timeline animation: key frames of position, scale, rotation, opacity and visibility for
// named nodes under the node it runs on. Run it on the layout's root, then play it from a frame:
//   auto* t = LayoutLoader::loadTimeline(file); root->runAction(t); t->gotoFrameAndPlay(0, true);
// Run without a gotoFrame call, it plays once from frame 0.
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"

namespace eng {

class Node;

struct TimelineKey {
  enum class Ease { LINEAR, IN, OUT, INOUT };
  int frame = 0;
  bool hasPosition = false;
  Vec2 pos, ppos;  // resolved at play time: ppos * parent's content size + pos
  bool hasScale = false;
  float scaleX = 1, scaleY = 1;
  bool hasRotation = false;
  float rotation = 0;
  bool hasOpacity = false;
  float opacity = 255;
  bool hasVisible = false;
  bool visible = true;
  Ease ease = Ease::LINEAR;  // shapes the way from this key frame to the next
};

struct TimelineTrack {
  std::string node;               // looked up depth-first, the timeline's target included
  std::vector<TimelineKey> keys;  // in increasing frame order
};

class Timeline : public Action {
 public:
  // duration in frames (the loop length); fps > 0.
  static Timeline* create(float fps, int duration, std::vector<TimelineTrack> tracks);

  // Shows startFrame at once (when already running on a node), then advances with the clock.
  void gotoFrameAndPlay(int startFrame, bool loop);
  void gotoFrameAndPause(int frame);
  void pause() { playing_ = false; }
  void resume() { playing_ = true; }
  bool isPlaying() const { return playing_; }
  bool isLooping() const { return loop_; }
  float getCurrentFrame() const { return frame_; }
  int getDuration() const { return duration_; }
  float getFps() const { return fps_; }
  const std::vector<TimelineTrack>& getTracks() const { return tracks_; }

  Timeline* clone() const override;
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;

 private:
  Timeline() = default;
  void apply(float frame);

  float fps_ = 60;
  int duration_ = 0;
  std::vector<TimelineTrack> tracks_;
  float frame_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  bool started_ = false;  // a gotoFrame call came before the action started
  bool done_ = false;
};

}  // namespace eng
