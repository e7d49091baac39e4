#pragma once
// How a widget takes a new frame by name: the cached frame is retained, the one it replaces released,
// and an unknown name is logged and leaves the widget without a frame.
#include <string>

namespace eng {
class SpriteFrame;
}

namespace eng::ui {

// The frame called `name` (null for "" or an unknown name, logged as "<who>: unknown frame <name>"),
// retained; `old` is released. Hand it the frame the widget held and keep what it returns.
SpriteFrame* replaceFrame(const std::string& name, SpriteFrame* old, const char* who);

}  // namespace eng::ui
