/*
 * Turns a short resource name into a path on disk, reads whole files into memory and settles where
 * the player's data goes. Reads go through readWhole, which asks fullPathForFilename, which in
 * turn takes the root and the search paths through their locking getters. The one mutex guards the
 * folder settings and is not recursive, so a method must let go of it before calling another that
 * locks. File reading itself happens without the lock.
 */
#include "engine/FileUtils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "engine/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

std::string envOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Asks Linux's /proc link for the program's real location, so the result does not depend on the
// folder it was started from. If the link cannot be read, the current folder stands in.
std::string executableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  return withSlash(exe.parent_path().string());
}

// The resources lie beside the program in a build, and in <prefix>/share/solitaire once installed
// (<prefix>/bin/solitaire).
std::string defaultRoot() {
  std::string root = envOrEmpty("SOLITAIRE_RESOURCE_ROOT");
  if (!root.empty()) return withSlash(root);
  const std::string exe = executableFolder();
  std::error_code ec;
  // Without a res folder beside the program the installed layout is tried: /opt/bin/ gives
  // /opt/bin/../share/solitaire/. If that has no res either, the program's own folder is still
  // returned and lookups simply find nothing.
  if (!fs::is_directory(exe + "res", ec)) {
    const std::string installed = exe + "../share/solitaire/";
    if (fs::is_directory(installed + "res", ec)) return installed;
  }
  return exe;
}

// The first variable that is set and not empty decides. SOLITAIRE_DATA_DIR is used as it is, while
// the shared XDG and home folders get a solitaire subfolder, so HOME=/home/x gives
// /home/x/.local/share/solitaire/.
std::string defaultWritable() {
  std::string dir = envOrEmpty("SOLITAIRE_DATA_DIR");
  if (!dir.empty()) return withSlash(dir);
  std::string xdg = envOrEmpty("XDG_DATA_HOME");
  if (!xdg.empty()) return withSlash(xdg) + "solitaire/";
  std::string home = envOrEmpty("HOME");
  if (home.empty()) home = "/tmp";
  return withSlash(home) + ".local/share/solitaire/";
}

// The error_code overload turns a missing or unreachable path into false instead of an exception.
// Folders are refused too, so a search goes on past a folder that bears the wanted name.
bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  root_.clear();
  writable_.clear();
  createdWritable_.clear();
  searchPaths_ = {"res/", "QOB/"};
}

void FileUtils::setResourceRoot(const std::string& root) {
  std::lock_guard<std::mutex> lock(mutex_);
  root_ = root.empty() ? std::string() : withSlash(root);
}

std::string FileUtils::getResourceRoot() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return root_.empty() ? defaultRoot() : root_;
}

void FileUtils::addSearchPath(const std::string& path) {
  if (path.empty()) return;
  // The slash is added before the comparison, so "img" and "img/" count as the same path.
  std::string p = withSlash(path);
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& existing : searchPaths_)
    if (existing == p) return;
  searchPaths_.push_back(p);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return searchPaths_;
}

void FileUtils::clearSearchPaths() {
  std::lock_guard<std::mutex> lock(mutex_);
  searchPaths_.clear();
}

// The first search path holding the file wins, so a file in an earlier folder hides its namesakes
// in later ones. The lock is held only inside the two getters, not during the disk checks.
std::string FileUtils::fullPathForFilename(const std::string& file) const {
  if (file.empty()) return "";
  if (file.front() == '/') return isRegularFile(file) ? file : "";
  std::string root = getResourceRoot();
  for (const auto& dir : getSearchPaths()) {
    // Calling front() needs a non-empty entry, which holds because addSearchPath drops empty paths
    // and the defaults are not empty.
    std::string candidate = (dir.front() == '/' ? dir : root + dir) + file;
    if (isRegularFile(candidate)) return candidate;
  }
  return "";
}

bool FileUtils::isResourceName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    return false;
  }
  size_t start = 0;
  // The bound includes name.size() so that a trailing slash is caught: for "a/" the second step
  // starts at 2, equal to the size, is empty and gives false. For "a/b" the start moves 0, 2, 4
  // and the loop ends with true.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string_view step(name.data() + start, end - start);
    if (step.empty() || step == "..") return false;
    start = end + 1;
  }
  return true;
}

bool FileUtils::isFileExist(const std::string& file) const { return !fullPathForFilename(file).empty(); }

// Leaves out untouched when the file is missing or cannot be opened, and empties it after a read
// error, so a partial text is not passed on.
bool FileUtils::readWhole(const std::string& file, std::string& out) const {
  std::string path = fullPathForFilename(file);
  if (path.empty()) {
    log("FileUtils: file not found: %s", file.c_str());
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log("FileUtils: cannot open %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    log("FileUtils: read error in %s", path.c_str());
    out.clear();
    return false;
  }
  return true;
}

std::string FileUtils::getStringFromFile(const std::string& file) const {
  std::string text;
  readWhole(file, text);
  return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& file) const {
  std::string bytes;
  if (!readWhole(file, bytes)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string FileUtils::getWritablePath() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string dir = writable_.empty() ? defaultWritable() : writable_;
  // Remembering the folder spares a disk call on each request. It is remembered after a failure
  // too, so one bad folder is logged once rather than at every call.
  if (dir != createdWritable_) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) log("FileUtils: cannot create the writable directory %s: %s", dir.c_str(), ec.message().c_str());
    createdWritable_ = dir;
  }
  return dir;
}

void FileUtils::setWritablePath(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    writable_ = path.empty() ? std::string() : withSlash(path);
  }
  getWritablePath();  // creates it now, so that a bad path is reported where it was set
}

}  // namespace eng
