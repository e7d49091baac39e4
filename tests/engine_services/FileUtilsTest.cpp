/*
 * Tests file lookup against real folders and files made below a temporary directory, and checks
 * name filtering on strings alone. The FileUtils singleton takes its defaults from environment
 * variables, so a changed variable shows only after reset(). Tests that alter either one create an
 * EnvGuard first, which puts things back even when an assertion ends the test early.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine_services/ServicesFixture.h"

using eng::FileUtils;
using services_test::LogCapture;
using services_test::ServicesTest;

namespace {

// Creates missing parent folders, then writes the bytes unchanged, including any zero bytes.
void put(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Restores the process environment and the file utilities' defaults after a test changed them.
struct EnvGuard {
  // The variables are settled before reset(), because the defaults are read from the environment
  // again after it.
  ~EnvGuard() {
    for (const char* name : {"SOLITAIRE_DATA_DIR", "XDG_DATA_HOME"}) unsetenv(name);
    if (!resourceRoot.empty()) setenv("SOLITAIRE_RESOURCE_ROOT", resourceRoot.c_str(), 1);
    FileUtils::getInstance()->reset();
  }
  // Read when the guard is constructed, so the guard has to come before the test's first setenv.
  // An unset variable is kept as an empty string and then not set again.
  std::string resourceRoot = std::getenv("SOLITAIRE_RESOURCE_ROOT") ? std::getenv("SOLITAIRE_RESOURCE_ROOT") : "";
};

}  // namespace

TEST_F(ServicesTest, ResourcesAreSearchedInResBeforeQob) {
  EnvGuard env;
  FileUtils& fu = *FileUtils::getInstance();
  put(dir + "root/res/both.txt", "from res");
  put(dir + "root/QOB/both.txt", "from QOB");
  // The explicit length of 3 keeps the zero byte and the 'b' after it; without it the string would
  // end at "q".
  put(dir + "root/QOB/UI/only.lyt", std::string("q\0b", 3));
  fu.setResourceRoot(dir + "root");
  fu.clearSearchPaths();
  fu.addSearchPath("res");
  fu.addSearchPath("QOB");
  fu.addSearchPath("res");  // a repeat keeps the first place

  // Search paths are stored with a closing slash, whether or not the caller gave one.
  EXPECT_EQ(fu.getSearchPaths(), (std::vector<std::string>{"res/", "QOB/"}));
  EXPECT_EQ(fu.fullPathForFilename("both.txt"), dir + "root/res/both.txt");
  EXPECT_EQ(fu.getStringFromFile("both.txt"), "from res");
  EXPECT_EQ(fu.getDataFromFile("UI/only.lyt"), (std::vector<uint8_t>{'q', 0, 'b'}));
  EXPECT_TRUE(fu.isFileExist(dir + "root/QOB/both.txt"));  // absolute paths are taken as given
  EXPECT_EQ(fu.getStringFromFile(dir + "root/QOB/both.txt"), "from QOB");
  EXPECT_FALSE(fu.isFileExist("UI"));  // a folder is not a file

  LogCapture log;
  EXPECT_EQ(fu.fullPathForFilename("absent.png"), "");
  EXPECT_EQ(fu.getStringFromFile("absent.png"), "");
  EXPECT_TRUE(fu.getDataFromFile("").empty());
  EXPECT_TRUE(log.contains("absent.png"));
}

TEST_F(ServicesTest, WritableDirectoryComesFromTheEnvironmentAndIsCreated) {
  EnvGuard env;
  FileUtils& fu = *FileUtils::getInstance();
  struct Case {
    const char* dataDir;
    const char* xdg;
    std::string expected;
  };
  // The first case sets both variables and shows that SOLITAIRE_DATA_DIR wins and is used as it
  // is. The second has only XDG_DATA_HOME, which gets a "solitaire/" folder added.
  const Case cases[] = {
      {"data/one", "xdg", dir + "data/one/"},
      {nullptr, "xdg", dir + "xdg/solitaire/"},
  };
  for (const auto& c : cases) {
    // Cleared every round, or the second case would still see the first one's value.
    unsetenv("SOLITAIRE_DATA_DIR");
    if (c.dataDir) setenv("SOLITAIRE_DATA_DIR", (dir + c.dataDir).c_str(), 1);
    setenv("XDG_DATA_HOME", (dir + c.xdg).c_str(), 1);
    fu.reset();
    EXPECT_EQ(fu.getWritablePath(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  fu.setWritablePath(dir + "a/b/c");
  EXPECT_EQ(fu.getWritablePath(), dir + "a/b/c/");
  EXPECT_TRUE(std::filesystem::is_directory(dir + "a/b/c"));

  setenv("SOLITAIRE_RESOURCE_ROOT", (dir + "res-root").c_str(), 1);
  fu.reset();
  EXPECT_EQ(fu.getResourceRoot(), dir + "res-root/");
  unsetenv("SOLITAIRE_RESOURCE_ROOT");
  fu.reset();
  // Without the variable the root is the folder of the running program.
  EXPECT_EQ(fu.getResourceRoot(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/");
}

// Two dots are refused only as a whole path part, so "RES/a..b.png" passes and "RES/.." does not.
// Empty parts, a leading slash and backslashes are refused as well.
TEST(FileUtilsNames, OnlyPlainRelativeNamesCountAsResources) {
  for (const char* good : {"RES/000.png", "UI/home.lyt", "lib.json", "./RES/spark.plist", "RES/a..b.png"})
    EXPECT_TRUE(FileUtils::isResourceName(good)) << good;
  for (const char* bad :
       {"", "/etc/passwd", "../x.png", "RES/../../x.png", "RES/..", "..", "RES//x.png", "RES/", "RES\\..\\x.png"})
    EXPECT_FALSE(FileUtils::isResourceName(bad)) << bad;
  // The length 15 is 9 characters, the zero byte and 5 more. A check that stopped at the zero
  // would see only the harmless "RES/x.png".
  EXPECT_FALSE(FileUtils::isResourceName(std::string("RES/x.png\0/../y", 15)));
}
