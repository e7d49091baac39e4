/*
 * Swaps the frame a widget holds for a cached one, moving the widget's reference along with it.
 */
#include "engine/ui/FrameLookup.h"

#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace eng::ui {

SpriteFrame* replaceFrame(const std::string& name, SpriteFrame* old, const char* who) {
  SpriteFrame* frame = nullptr;
  if (!name.empty()) {
    frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) log("%s: unknown frame %s", who, name.c_str());
  }
  // Retaining comes before releasing, so loading the same frame again cannot drop its last
  // reference.
  if (frame) frame->retain();
  if (old) old->release();
  return frame;
}

}  // namespace eng::ui
