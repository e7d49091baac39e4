#pragma once
// Builds node trees from ".lyt" layout files (JSON; the format is described in engine/LAYOUT.md).
#include <string>

#include "engine/Types.h"

namespace eng {

class Node;
class Timeline;

class LayoutLoader {
 public:
  // The file is found through the search paths and laid out at `size` (the visible size). A missing or
  // malformed file gives one log line and nullptr. The result is autoreleased.
  static Node* load(const std::string& file, Size size);
  static Node* loadFromString(const std::string& json, Size size, const std::string& sourceName);
  // Lays a loaded layout out again at another size. The file is laid out at both sizes and every node of
  // `root` found by name in them moves by the difference (and takes the new size and scale where they
  // differ), so what the code changed since (a moved panel, a shown node, a text) stays.
  static void relayout(Node* root, Size from, Size to);
  // The layout's "timeline"; nullptr + log when the file or its timeline is missing or malformed.
  static Timeline* loadTimeline(const std::string& file);
  static Timeline* loadTimelineFromString(const std::string& json, const std::string& sourceName);
};

}  // namespace eng
