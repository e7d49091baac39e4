#pragma once
// The engine's log: one printf-style line to stderr, and to a hook that tests may install.
#include <functional>
#include <string>

namespace eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Receives every line (without the newline) in addition to stderr; an empty function removes the hook.
void setLogHook(std::function<void(const std::string&)> hook);

}  // namespace eng
