/*
 * Checks the form of a link and passes an accepted one to xdg-open in a process of its own. The
 * opener repeats the check itself, and its result tells only whether the process was started, not
 * whether a page came up.
 */
#include "platform/bridges/DesktopHostLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace desktop {

namespace {

bool startsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool isOpenableLink(const std::string& url) {
  size_t rest = 0;
  if (startsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (startsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (rest >= url.size() || url[rest] == '/' || url.size() > 2048) return false;
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool openLinkInBrowser(const std::string& url) {
  if (!isOpenableLink(url)) {
    eng::log("DesktopHost: refused to open link \"%s\" (only http and https links open)", url.c_str());
    return false;
  }
  std::string program = "xdg-open";
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    eng::log("DesktopHost: could not start xdg-open for \"%s\" (error %d)", url.c_str(), rc);
    return false;
  }
  // Reap the opener whenever it ends so that it never lingers as a zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  eng::log("DesktopHost: opening %s", url.c_str());
  return true;
}

}  // namespace desktop
