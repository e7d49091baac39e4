/*
 * Plays key-frame tracks on named nodes under the action's target. step turns elapsed seconds into
 * a fractional frame number and wraps or ends it; apply then sets the keyed properties of the
 * tracks' nodes for that frame. Each property is worked out separately from the nearest keys that
 * set it, so a key may leave the others out. A gotoFrame call may come before or after the start;
 * started_ makes startWithTarget keep the frame it chose.
 */
#include "engine/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/ui/Widget.h"

namespace eng {

namespace {

// Maps 0..1 onto 0..1. The INOUT halves meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
float ease(TimelineKey::Ease e, float t) {
  switch (e) {
    case TimelineKey::Ease::IN:
      return t * t;
    case TimelineKey::Ease::OUT:
      return 1 - (1 - t) * (1 - t);
    case TimelineKey::Ease::INOUT:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case TimelineKey::Ease::LINEAR:
      break;
  }
  return t;
}

// The key frames around `frame` that set the property `has`: before (or the first), after (or null), and the
// eased share of the way between them.
template <class Has>
bool bracket(const std::vector<TimelineKey>& keys, float frame, Has has, const TimelineKey*& a, const TimelineKey*& b,
             float& t) {
  a = b = nullptr;
  for (const TimelineKey& k : keys) {
    if (!has(k)) continue;
    if (k.frame <= frame) {
      a = &k;
    } else {
      b = &k;
      break;
    }
  }
  if (!a && !b) return false;
  if (!a) {
    a = b;  // before the first key frame it holds
    b = nullptr;
  }
  t = 0;
  // Here a->frame <= frame < b->frame, so the divisor is above zero. With keys at 10 and 20, frame
  // 15 gives 0.5 before easing.
  if (b) t = ease(a->ease, (frame - a->frame) / static_cast<float>(b->frame - a->frame));
  return true;
}

float lerp(float x, float y, float t) { return x + (y - x) * t; }

}  // namespace

Timeline* Timeline::create(float fps, int duration, std::vector<TimelineTrack> tracks) {
  auto* t = new Timeline();
  t->fps_ = fps > 0 ? fps : 60;
  t->duration_ = std::max(0, duration);
  t->tracks_ = std::move(tracks);
  t->autorelease();
  return t;
}

// Copies what is played, not the playback state: the clone starts afresh at frame 0.
Timeline* Timeline::clone() const {
  auto* t = new Timeline();
  t->fps_ = fps_;
  t->duration_ = duration_;
  t->tracks_ = tracks_;
  t->autorelease();
  return t;
}

void Timeline::gotoFrameAndPlay(int startFrame, bool loop) {
  frame_ = static_cast<float>(std::clamp(startFrame, 0, duration_));
  loop_ = loop;
  playing_ = true;
  started_ = true;
  done_ = false;
  if (getTarget()) apply(frame_);
}

void Timeline::gotoFrameAndPause(int frame) {
  gotoFrameAndPlay(frame, loop_);
  playing_ = false;
}

void Timeline::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  if (!started_) {
    frame_ = 0;
    loop_ = false;
    playing_ = true;
  }
  apply(frame_);
}

void Timeline::step(float dt) {
  if (!playing_ || done_ || !getTarget()) return;
  frame_ += dt * fps_;
  if (loop_) {
    // Keeps the overshoot, so the loop does not drift: with 60 frames, 62.5 becomes 2.5.
    if (duration_ > 0) frame_ = std::fmod(frame_, static_cast<float>(duration_));
  } else if (frame_ + Action::kTimeTolerance * fps_ >= duration_) {
    frame_ = static_cast<float>(duration_);
    done_ = true;
  }
  apply(frame_);
}

void Timeline::apply(float frame) {
  Node* root = getTarget();
  if (!root) return;
  const TimelineKey *a, *b;
  float t;
  for (const TimelineTrack& track : tracks_) {
    Node* node = ui::findWidget(root, track.node);
    if (!node) continue;  // a node the code removed: the rest still plays
    const auto& keys = track.keys;
    if (bracket(
            keys, frame, [](const TimelineKey& k) { return k.hasPosition; }, a, b, t)) {
      // Resolved again on each call, so the motion follows a resized parent: ppos.x 0.5 and pos.x
      // 10 in a 200-wide parent give 110.
      const Size ps = node->getParent() ? node->getParent()->getContentSize() : Size();
      auto resolve = [&](const TimelineKey& k) {
        return Vec2(k.ppos.x * ps.width + k.pos.x, k.ppos.y * ps.height + k.pos.y);
      };
      const Vec2 p = resolve(*a);
      const Vec2 q = b ? resolve(*b) : p;
      node->setPosition(lerp(p.x, q.x, t), lerp(p.y, q.y, t));
    }
    if (bracket(
            keys, frame, [](const TimelineKey& k) { return k.hasScale; }, a, b, t)) {
      node->setScaleX(b ? lerp(a->scaleX, b->scaleX, t) : a->scaleX);
      node->setScaleY(b ? lerp(a->scaleY, b->scaleY, t) : a->scaleY);
    }
    if (bracket(
            keys, frame, [](const TimelineKey& k) { return k.hasRotation; }, a, b, t)) {
      node->setRotation(b ? lerp(a->rotation, b->rotation, t) : a->rotation);
    }
    if (bracket(
            keys, frame, [](const TimelineKey& k) { return k.hasOpacity; }, a, b, t)) {
      const float o = b ? lerp(a->opacity, b->opacity, t) : a->opacity;
      // Clamped before the cast, which would otherwise wrap values outside 0..255.
      node->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(o), 0L, 255L)));
    }
    if (bracket(
            keys, frame, [](const TimelineKey& k) { return k.hasVisible; }, a, b, t)) {
      // Visibility cannot be blended: it holds the earlier key's value until the next key's frame.
      node->setVisible(a->visible);
    }
  }
}

}  // namespace eng
