/*
 * The log hook captures `this`, so the destructor clears it before `lines` goes away; contains()
 * looks for substrings.
 */
#include "CoreFixture.h"

#include "engine/Log.h"

LogCapture::LogCapture() {
  eng::setLogHook([this](const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { eng::setLogHook(nullptr); }

bool LogCapture::contains(const std::string& part) const {
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}
