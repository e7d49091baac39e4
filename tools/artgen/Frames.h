// Every picture the game gets, with its frame name, design size, sheet and drawing.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

enum Sheet { kSheetFronts1 = 0, kSheetFronts2 = 1, kSheetInterface = 2, kSheetBackgrounds = 3, kSheetCount = 4 };

struct Frame {
  std::string name;
  int width = 0, height = 0;  // design units
  int sheet = kSheetInterface;
  std::function<void(cairo_t*)> draw;  // draws into (0, 0, width, height) in design units
};

void addCardFrames(std::vector<Frame>& out);
void addThumbnailFrames(std::vector<Frame>& out);
void addGameFrames(std::vector<Frame>& out);
void addKitFrames(std::vector<Frame>& out);
void addBackgroundFrames(std::vector<Frame>& out);
void addRecordFrames(std::vector<Frame>& out);
void addHowtoFrames(std::vector<Frame>& out);

// All frames in a fixed order.
std::vector<Frame> allFrames();

}  // namespace art
