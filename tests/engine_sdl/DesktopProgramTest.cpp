// The desktop program itself: started with --screenshot it must draw the game into its window and
// write a picture that is not blank, both on a display (Xvfb) and with no display at all.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/headless/HeadlessApp.h"

extern char** environ;

namespace {

const std::string kProgram = std::string(SOLITAIRE_BUILD_DIR) + "/solitaire";

bool onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string dirs = path;
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Runs a program to its end with extra environment settings; returns its exit status (-1: not run).
int runProgram(std::vector<std::string> args, const std::vector<std::string>& extraEnv) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& extra : extraEnv)
      replaced |= entry.substr(0, entry.find('=')) == extra.substr(0, extra.find('='));
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Not blank: many colours, and no single colour covering nearly all of it.
void expectDrawnPicture(const std::string& file, int width, int height) {
  SDL_Surface* picture = sdltest::loadPicture(file);
  ASSERT_NE(picture, nullptr) << file;
  EXPECT_EQ(picture->w, width);
  EXPECT_EQ(picture->h, height);
  std::set<Uint32> colours;
  std::map<Uint32, int> counts;
  int samples = 0;
  for (int y = 0; y < picture->h; y += 4) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; x += 4) {
      colours.insert(row[x]);
      ++counts[row[x]];
      ++samples;
    }
  }
  int most = 0;
  for (const auto& c : counts) most = std::max(most, c.second);
  EXPECT_GT(colours.size(), 16u);
  EXPECT_LT(most, samples * 95 / 100);
  SDL_FreeSurface(picture);
}

class DesktopProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kProgram.c_str(), X_OK) != 0) GTEST_SKIP() << "the desktop program is not built";
  }
  eng::TestEnvironment env_;
};

TEST_F(DesktopProgram, DrawsTheGameWithoutADisplay) {
  const std::string shot = env_.writableDir + "dummy.png";
  const int status = runProgram({kProgram, "--size", "540x960", "--data-dir", env_.writableDir + "data", "--frames",
                                 "600", "--screenshot", shot, "--after", "1.5"},
                                {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  ASSERT_EQ(status, 0);
  expectDrawnPicture(shot, 540, 960);
}

TEST_F(DesktopProgram, DrawsTheGameInARealWindowUnderXvfb) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string shot = env_.writableDir + "xvfb.png";
  int status = -1;
  // Parallel test programs may race xvfb-run for a free display number: a lost race is tried again.
  for (int attempt = 0; attempt < 3 && status != 0; ++attempt) {
    status = runProgram({"timeout", "120", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", kProgram, "--data-dir",
                         env_.writableDir + "data", "--screenshot", shot, "--after", "1.5"},
                        // The X and GL client libraries keep a few blocks to the end; our own
                        // code is leak-checked by the run without a display.
                        {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
  }
  ASSERT_EQ(status, 0);
  expectDrawnPicture(shot, 518, 921);  // upright, 90 % of the 1024-pixel screen's height
}

TEST_F(DesktopProgram, RefusesBadOptions) {
  for (const char* bad : {"--size=10", "--size", "--frames"}) {
    std::vector<std::string> args = {kProgram, bad};
    if (std::string(bad) == "--size") args.push_back("12x");
    if (std::string(bad) == "--frames") args.push_back("-4");
    EXPECT_EQ(runProgram(args, {"SDL_VIDEODRIVER=dummy"}), 2) << bad;
  }
}

}  // namespace
