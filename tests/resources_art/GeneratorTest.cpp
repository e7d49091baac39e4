// The art generator itself: its output is the same byte for byte on every run, and it reports what it cannot do.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the art tools as separate programs through run() and judges them by exit status, printed
// text and the files they leave. Each generator run writes into its own TempDir, slurp() reads the
// results back, and the two sets are compared. Both tools are taken from the build directory, so
// they must be built before these tests run.
const std::string kArtgen = std::string(SOLITAIRE_BUILD_DIR) + "/tools/artgen/artgen";
const std::string kPictureCache = std::string(SOLITAIRE_BUILD_DIR) + "/tools/pictures/picturecache";

struct TempDir {
  TempDir() {
    // mkdtemp writes the final name over the X's, so it needs a buffer it may change. If it fails,
    // path stays empty, which the test asserts against.
    std::string pattern = (std::filesystem::temp_directory_path() / "artgen-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path = made;
  }
  ~TempDir() {
    // With an error code remove_all reports failure without throwing, as a destructor must not
    // throw.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  // A copy would remove the same directory a second time.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path;
};

// Runs a command; returns its exit status and what it printed.
int run(const std::string& command, std::string* output) {
  // popen reads standard output only, so error messages are joined to it.
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return -1;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) *output += buf.data();
  int status = pclose(p);
  // A program ended by a signal has no exit status and counts as -1, like one that could not be
  // started.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A missing file reads as an empty string. Callers therefore check for content first, or two
// missing files would pass as equal.
std::string slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ArtGenerator, TwoRunsGiveTheSameBytes) {
  TempDir a, b;
  ASSERT_FALSE(a.path.empty());
  ASSERT_FALSE(b.path.empty());
  std::string out;
  ASSERT_EQ(run(kArtgen + " --out " + a.path, &out), 0) << out;
  ASSERT_EQ(run(kArtgen + " --out " + b.path, &out), 0) << out;
  const char* files[] = {"000.plist", "000.png",   "001.plist", "001.png",     "002.plist",
                         "002.png",   "003.plist", "003.png",   "number_1.png"};
  for (const char* f : files) {
    std::string first = slurp(a.path + "/RES/" + f), second = slurp(b.path + "/RES/" + f);
    EXPECT_FALSE(first.empty()) << f;
    // A plain comparison keeps the binary contents out of the failure message.
    EXPECT_TRUE(first == second) << f << " differs between two runs";
  }
  // The pictures shipped beside the sheets, made from each run's sheets, are the same too.
  for (const char* sheet : {"000", "001", "002", "003", "number_1"}) {
    for (const std::string& dir : {a.path, b.path}) {
      ASSERT_EQ(run(kPictureCache + " " + dir + "/RES/" + sheet + ".png", &out), 0) << out;
    }
    std::string first = slurp(a.path + "/RES/" + sheet + ".pix"), second = slurp(b.path + "/RES/" + sheet + ".pix");
    EXPECT_FALSE(first.empty()) << sheet;
    EXPECT_TRUE(first == second) << sheet << ".pix differs between two runs";
  }
}

TEST(ArtGenerator, ReportsAnOutputItCannotWriteAndBadArguments) {
  std::string out;
  // No directory can be made under /proc, even by root, so this fails for any user.
  EXPECT_NE(run(kArtgen + " --out /proc/no-such-place", &out), 0);
  EXPECT_NE(out.find("artgen: cannot"), std::string::npos) << out;
  // run() appends, so text left from the previous command could satisfy the next search.
  out.clear();
  EXPECT_NE(run(kArtgen + " --bogus", &out), 0);
  EXPECT_NE(out.find("usage"), std::string::npos) << out;
  out.clear();
  EXPECT_NE(run(kPictureCache + " /proc/no-such-sheet.png", &out), 0);
  EXPECT_NE(out.find("picturecache: cannot"), std::string::npos) << out;
}

}  // namespace
