#pragma once
// The surface the game is shown on: the desktop window or the headless stand-in. Backends subclass it.
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class View : public Ref {
 public:
  static View* create(const std::string& title, Size frameSize);
  // Frame size in pixels; also tells the director, which maps it to the design resolution.
  virtual void setFrameSize(float width, float height);
  Size getFrameSize() const { return frameSize_; }
  virtual void setTitle(const std::string& title) { title_ = title; }
  const std::string& getTitle() const { return title_; }
  virtual bool isOpen() const { return open_; }
  // Closes the window (the desktop program then quits).
  virtual void end() { open_ = false; }

 protected:
  View() = default;
  Size frameSize_{852, 1136};
  std::string title_;
  bool open_ = true;
};

}  // namespace eng
