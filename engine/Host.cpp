#include "engine/Host.h"

#include <map>
#include <mutex>
#include <tuple>

#include "engine/Log.h"

namespace eng::host {

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

struct Registry {
  std::mutex mutex;  // the desktop host may register from its own thread
  std::map<Key, std::shared_ptr<const Method>> methods;
};

Registry& registry() {
  static Registry r;
  return r;
}

void call(const MethodInfo& info, const std::string* arg) {
  if (!info.handle) {
    log("host: %s.%s%s was not found; nothing called", info.classPath.c_str(), info.method.c_str(),
        info.signature.c_str());
    return;
  }
  (*info.handle)(arg);
}

}  // namespace

bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* method, const char* signature) {
  info = MethodInfo();
  if (!classPath || !method || !signature) return false;
  info.classPath = classPath;
  info.method = method;
  info.signature = signature;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.methods.find(Key(classPath, method, signature));
  if (it == r.methods.end()) return false;
  info.handle = it->second;
  return true;
}

void callStaticVoidMethod(const MethodInfo& info) { call(info, nullptr); }

void callStaticVoidMethod(const MethodInfo& info, const std::string& utf8) { call(info, &utf8); }

void registerMethod(const std::string& classPath, const std::string& method, const std::string& signature, Method fn) {
  if (!fn) return;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.methods[Key(classPath, method, signature)] = std::make_shared<const Method>(std::move(fn));
}

void clearMethods() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.methods.clear();
}

}  // namespace eng::host
