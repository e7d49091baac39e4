#pragma once
// Calls into the host that runs the game: static methods of a host class, found by class path, method name
// and signature. On a phone this is the Java side over JNI; on the desktop it is a registry of named methods
// that the desktop host fills. A method the host lacks is not found, and nothing is called.

#include <functional>
#include <memory>
#include <string>

namespace eng::host {

// The argument is null for a method without one, else the UTF-8 text.
using Method = std::function<void(const std::string* arg)>;

struct MethodInfo {
  std::string classPath, method, signature;
  std::shared_ptr<const Method> handle;  // empty until found
};

bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* method, const char* signature);
void callStaticVoidMethod(const MethodInfo& info);
void callStaticVoidMethod(const MethodInfo& info, const std::string& utf8);

void registerMethod(const std::string& classPath, const std::string& method, const std::string& signature, Method fn);
void clearMethods();

}  // namespace eng::host
