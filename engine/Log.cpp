/*
 * Measures, formats and trims a printf-style message, then writes it to stderr and to the hook
 * under one mutex, so lines from several threads do not mix. The hook runs with that mutex held,
 * so it must not call log or setLogHook itself.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}
std::function<void(const std::string&)>& logHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}
}  // namespace

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // vsnprintf uses up its va_list, so the measuring pass gets a copy and args stays fresh for the
  // second pass.
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string line;
  if (n > 0) {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    line.assign(buf.data(), static_cast<size_t>(n));
  }
  va_end(args);
  while (!line.empty() && line.back() == '\n') line.pop_back();
  std::lock_guard<std::mutex> lock(logMutex());
  std::fprintf(stderr, "%s\n", line.c_str());
  if (logHook()) logHook()(line);
}

void setLogHook(std::function<void(const std::string&)> hook) {
  std::lock_guard<std::mutex> lock(logMutex());
  logHook() = std::move(hook);
}

}  // namespace eng
