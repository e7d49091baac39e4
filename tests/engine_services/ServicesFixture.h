/*
 * Gives each test a fresh temporary directory as the engine's writable path and removes it
 * afterwards. The key-value store is closed before the path changes and again before the directory
 * is deleted, so no open store carries over between tests. A test that wants to check log output
 * creates the capture object itself, and it listens for as long as it lives.
 */
#pragma once
// A private data directory per test and a recorder for the engine's log lines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace services_test {

class LogCapture {
 public:
  LogCapture() {
    // The hook keeps this object's address, so the object must stay where it is until its
    // destructor clears the hook.
    eng::setLogHook([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { eng::setLogHook(nullptr); }
  bool contains(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the string holds the real directory name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "solitaire-services-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern + "/";
    eng::KeyValueStore::getInstance()->close();
    eng::FileUtils::getInstance()->setWritablePath(dir);
  }
  void TearDown() override {
    eng::KeyValueStore::getInstance()->close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

}  // namespace services_test
