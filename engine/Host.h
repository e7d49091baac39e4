#pragma once
// Calls into the host that runs the game: static methods of a host class, found by class path, method name
// and signature. On the desktop it is a registry of named methods that the desktop host fills; on a phone a
// resolver finds the Java side's methods over JNI (engine/jni). A method the host lacks is not found, and
// nothing is called.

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
// Forgets what was registered and what the resolver found (the resolver stays).
void clearMethods();

// Asked for a method that was not registered; returns null when the host has none. What it finds, and what
// it misses, is kept: each method is looked up once. An empty function removes the resolver.
using Resolver = std::function<std::shared_ptr<const Method>(const std::string& classPath, const std::string& method,
                                                             const std::string& signature)>;
void setResolver(Resolver resolver);

}  // namespace eng::host
