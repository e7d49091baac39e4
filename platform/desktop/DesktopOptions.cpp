/*
 * Turns the command line into a DesktopOptions and works out the default window size. The parser
 * walks the arguments once, hands numbers to small strict helpers and stops at the first bad
 * argument with a message in `error`. The helpers write their results only on success, so a
 * rejected value leaves the earlier setting in place.
 */
#include "platform/desktop/DesktopOptions.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace desktop {

namespace {

// The whole text must be one decimal number within low and high: "12x" fails because strtol stops
// at the x, leaving `end` short of the terminator. errno is cleared first because strtol sets it
// on overflow but never resets it.
bool parseLong(const std::string& text, long low, long high, long& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == nullptr || *end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

// Splits at the first x of either case, so "960x640" gives 960 and 640, while "960x640x2" fails on
// its second part, "640x2". Both halves are checked before either is stored.
bool parseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  long w = 0, h = 0;
  if (!parseLong(text.substr(0, x), 64, 16384, w) || !parseLong(text.substr(x + 1), 64, 16384, h)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// strtod also reads "nan" and "inf". NaN would slip through both range comparisons, hence the
// isfinite test.
bool parseSeconds(const std::string& text, double& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || end == nullptr || *end != '\0' || !std::isfinite(value) || value < 0 || value > 86400) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

void fitPhoneWindow(int usableWidth, int usableHeight, int& width, int& height) {
  constexpr int kTallest = 960;
  if (usableWidth <= 0 || usableHeight <= 0) {
    width = 540;
    height = kTallest;
    return;
  }
  // Height leads and width follows: 1080 usable rows give min(960, 972) = 960, so the width is
  // 540.
  double h = std::min<double>(kTallest, std::floor(usableHeight * 0.9));
  double w = std::round(h * 9.0 / 16.0);
  // On a narrow display width leads instead: 400 x 1000 first gives 506 x 900, but 506 exceeds
  // 360, so the window becomes 360 x 640.
  if (w > usableWidth * 0.9) {
    w = std::floor(usableWidth * 0.9);
    h = std::round(w * 16.0 / 9.0);
  }
  // The lower bound of 64, the same as for --size, wins over the 90 % limits on a tiny display.
  width = std::max(64, static_cast<int>(w));
  height = std::max(64, static_cast<int>(h));
}

const char* desktopUsage() {
  return "usage: solitaire [--size WxH] [--data-dir DIR] [--screenshot FILE [--after SECONDS]] [--frames N]\n"
         "                 [--report-start] [--play-script SEED [--script-journal FILE] [--script-report FILE]]\n"
         "  --size WxH          window size in pixels (default: a phone held upright, fitted to the display;\n"
         "                      960x640 is a landscape window)\n"
         "  --data-dir DIR      where the player's progress is kept\n"
         "  --screenshot FILE   write a PNG of the window once SECONDS of game time have passed, then quit\n"
         "  --after SECONDS     game time before the screenshot (default 0)\n"
         "  --frames N          run N frames without a display, then quit\n"
         "  --report-start      print when the first frame appeared and the memory used, then quit\n"
         "  --play-script SEED  play bet games by scripted taps from SEED, for the kill test (platform/desktop/\n"
         "                      ScriptedPlay.h); --script-journal FILE appends every saved-game change before it\n"
         "                      is stored, --script-report FILE gets what the launch brought back\n";
}

// Options before a bad argument are already stored when this returns false. A repeated option
// keeps its last value, and --help does not end the parsing, so a later mistake still fails.
bool parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--report-start") {
      options.reportStart = true;
      continue;
    }
    const bool takesValue = arg == "--size" || arg == "--data-dir" || arg == "--screenshot" || arg == "--after" ||
                            arg == "--frames" || arg == "--play-script" || arg == "--script-journal" ||
                            arg == "--script-report";
    if (!takesValue) {
      error = "unknown option \"" + arg + "\"";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return false;
    }
    // Takes the next argument whatever it looks like: "--data-dir --frames" names a directory
    // "--frames".
    const std::string& value = args[++i];
    if (arg == "--size") {
      if (!parseSize(value, options.width, options.height)) {
        error = "--size wants WIDTHxHEIGHT between 64 and 16384, not \"" + value + "\"";
        return false;
      }
    } else if (arg == "--data-dir") {
      if (value.empty()) {
        error = "--data-dir needs a directory";
        return false;
      }
      options.dataDir = value;
    } else if (arg == "--screenshot") {
      if (value.empty()) {
        error = "--screenshot needs a file name";
        return false;
      }
      options.screenshotFile = value;
    } else if (arg == "--after") {
      if (!parseSeconds(value, options.screenshotAfter)) {
        error = "--after wants seconds from 0 to 86400, not \"" + value + "\"";
        return false;
      }
    } else if (arg == "--frames") {
      if (!parseLong(value, 0, 100000000, options.frames)) {
        error = "--frames wants a count, not \"" + value + "\"";
        return false;
      }
    } else if (arg == "--play-script") {
      // Seed 0 is valid, since -1 marks scripted play as off.
      if (!parseLong(value, 0, 2147483647, options.playScript)) {
        error = "--play-script wants a seed, not \"" + value + "\"";
        return false;
      }
    } else if (arg == "--script-journal" || arg == "--script-report") {
      if (value.empty()) {
        error = arg + " needs a file name";
        return false;
      }
      (arg == "--script-journal" ? options.scriptJournal : options.scriptReport) = value;
    }
  }
  return true;
}

}  // namespace desktop
