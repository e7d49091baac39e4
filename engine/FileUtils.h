#pragma once
// Finds the game's resources and the player's data directory.
//
// Resources live under a root folder (by default $SOLITAIRE_RESOURCE_ROOT, else the executable's folder, else
// <prefix>/share/solitaire for a program installed as <prefix>/bin/solitaire) and
// are searched through ordered paths relative to it ("res", then "QOB"). Absolute paths are taken as given.
// The writable directory holds the player's data (the store, analytics logs) and is created when missing.
// Until a program sets them, the root and the writable directory follow the environment at each call, so a
// test that points the variables elsewhere is followed at once.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
 public:
  static FileUtils* getInstance();

  void setResourceRoot(const std::string& root);
  std::string getResourceRoot() const;  // ends with '/'
  // Relative to the root (or absolute); searched in the order added, after "res" and "QOB" which are there
  // from the start. Adding a path twice keeps its first place.
  void addSearchPath(const std::string& path);
  std::vector<std::string> getSearchPaths() const;
  void clearSearchPaths();  // no search path at all, not even the first two

  std::string fullPathForFilename(const std::string& file) const;  // "" when absent
  // A name read from a resource file (a layout, a frame list) may only name another resource: relative, with
  // no ".." step, no empty step and no backslash, so that it resolves under the search paths and nowhere else.
  static bool isResourceName(const std::string& name);
  bool isFileExist(const std::string& file) const;
  std::string getStringFromFile(const std::string& file) const;  // "" (and a log line) when unreadable
  std::vector<uint8_t> getDataFromFile(const std::string& file) const;

  std::string getWritablePath() const;  // ends with '/'
  void setWritablePath(const std::string& path);

  // Back to the defaults: the environment's folders and the search paths "res" then "QOB" (tests).
  void reset();

 private:
  FileUtils();
  bool readWhole(const std::string& file, std::string& out) const;

  mutable std::mutex mutex_;  // the analytics writer and the HTTP thread may ask too
  std::string root_;          // "" = follow the environment
  std::vector<std::string> searchPaths_;
  std::string writable_;                 // "" = follow the environment
  mutable std::string createdWritable_;  // the last directory made sure of
};

}  // namespace eng
