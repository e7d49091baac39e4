#include "engine/Host.h"

#include <map>
#include <mutex>
#include <tuple>

#include "engine/Log.h"

namespace eng::host {

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

struct Registry {
  std::mutex mutex;                                      // the desktop host may register from its own thread
  std::map<Key, std::shared_ptr<const Method>> methods;  // a null entry: the resolver has none
  std::shared_ptr<const Resolver> resolver;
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
  const Key key(classPath, method, signature);
  Registry& r = registry();
  std::shared_ptr<const Resolver> resolver;
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.methods.find(key);
    if (it != r.methods.end()) {
      info.handle = it->second;
      return info.handle != nullptr;
    }
    resolver = r.resolver;
  }
  if (!resolver) return false;
  // Outside the lock: the resolver may call into the host, which may call back into the game.
  std::shared_ptr<const Method> found = (*resolver)(info.classPath, info.method, info.signature);
  std::lock_guard<std::mutex> lock(r.mutex);
  info.handle = r.methods.emplace(key, std::move(found)).first->second;  // a lookup that raced in first wins
  return info.handle != nullptr;
}

void callStaticVoidMethod(const MethodInfo& info) { call(info, nullptr); }

void callStaticVoidMethod(const MethodInfo& info, const std::string& utf8) { call(info, &utf8); }

void registerMethod(const std::string& classPath, const std::string& method, const std::string& signature, Method fn) {
  if (!fn) return;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.methods[Key(classPath, method, signature)] = std::make_shared<const Method>(std::move(fn));
}

void setResolver(Resolver resolver) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.resolver = resolver ? std::make_shared<const Resolver>(std::move(resolver)) : nullptr;
  r.methods.clear();  // what the old resolver found or missed no longer holds
}

void clearMethods() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.methods.clear();
}

}  // namespace eng::host
