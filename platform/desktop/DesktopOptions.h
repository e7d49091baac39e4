#pragma once
// The desktop program's command line.
#include <string>
#include <vector>

namespace desktop {

struct DesktopOptions {
  int width = 0, height = 0;   // window size; 0 x 0: a phone held upright, fitted to the display
  std::string dataDir;         // writable directory for the player's data ("" = the default)
  std::string screenshotFile;  // write a picture of the window and quit
  double screenshotAfter = 0;  // ... once this much game time has passed
  long frames = -1;            // headless demo run of this many frames
  long playScript = -1;        // scripted play from this seed (the kill test)
  std::string scriptJournal;   // ... the journal of saved-game changes it appends to
  std::string scriptReport;    // ... the report of what the launch brought back
  bool reportStart = false;    // print how long the first frame took to appear, then quit
  bool help = false;
};

// Parses the arguments after the program's name; false with a message in `error` on bad input.
bool parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& options, std::string& error);
const char* desktopUsage();

// The default window: a phone's upright 9:16 shape, 960 high where the display allows, else 90 % of the
// display's usable height (and never wider than 90 % of its width). Without a display size: 540 x 960.
void fitPhoneWindow(int usableWidth, int usableHeight, int& width, int& height);

}  // namespace desktop
