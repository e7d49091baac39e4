#pragma once
// A short message over the screen, in a dark rounded box at its middle: it fades in, holds and fades out,
// then removes itself. Touches pass through it.
#include <string>

#include "engine/Node.h"

class Toast : public eng::Node {
 public:
  static constexpr float kFadeSeconds = 0.15f;
  // Added to `parent` at drawing order z, shown for `seconds` (fades included). Null when the font is missing.
  static Toast* show(eng::Node* parent, const std::string& message, float seconds, int z = 1000);
  bool init(const std::string& message, float seconds);
  const std::string& getMessage() const { return message_; }

 private:
  std::string message_;
};
