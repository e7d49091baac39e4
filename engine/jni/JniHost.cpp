/*
 * Lets host calls reach static void Java methods that take nothing or one string. install() keeps
 * the VM and the calling thread's class loader, then registers resolve() with the host; resolve()
 * looks a method up once and wraps it in a callable, which gets its environment from currentEnv()
 * each time it runs. The callables and the shared state point at the same Target objects, so
 * uninstall() can empty them, and a callable still held elsewhere then only logs. Java exceptions
 * are cleared here and not passed on to native callers.
 */
#include "engine/jni/JniHost.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Host.h"
#include "engine/Log.h"

namespace eng::host::jni {

namespace {

constexpr jint kVersion = JNI_VERSION_1_6;
constexpr const char* kNoArgument = "()V";
constexpr const char* kTextArgument = "(Ljava/lang/String;)V";

// One static method found once: a global reference to its class keeps the method ID valid.
struct Target {
  std::string name;  // class.method(signature), for log lines
  jclass cls = nullptr;
  jmethodID id = nullptr;
  bool takesText = false;
  void call(const std::string* arg) const;
};

struct State {
  std::mutex mutex;  // guards everything but vm
  std::atomic<JavaVM*> vm{nullptr};
  jobject classLoader = nullptr;                 // global; null: FindClass
  jmethodID loadClass = nullptr;                 // ClassLoader.loadClass(String)
  jmethodID toString = nullptr;                  // Object.toString(), for the log of an exception
  std::vector<std::shared_ptr<Target>> targets;  // their global references go with uninstall()
};

State& state() {
  static State* s = new State();  // outlives every thread that may still call the host at exit
  return *s;
}

// A thread that this code attached is detached when it ends, as the VM requires.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm != nullptr) vm->DetachCurrentThread();
  }
};
// Its vm stays null on threads this code did not attach, so those are not detached when they end.
thread_local Attachment attachment;

// Android's jni.h declares the first parameter as JNIEnv**, other JDK headers as void**.
jint attachThread(JavaVM* vm, JNIEnv** env, JavaVMAttachArgs* args) {
#ifdef __ANDROID__
  return vm->AttachCurrentThread(env, args);
#else
  return vm->AttachCurrentThread(reinterpret_cast<void**>(env), args);
#endif
}

// Copies the characters out so that the VM's buffer can be released at once. The bytes are JNI's
// modified UTF-8, which is enough for a log line.
std::string textOf(JNIEnv* env, jstring text) {
  if (text == nullptr) return "null";
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (chars == nullptr) {
    env->ExceptionClear();  // out of memory: the log line goes without the text
    return "?";
  }
  std::string out(chars);
  env->ReleaseStringUTFChars(text, chars);
  return out;
}

// A Java exception must not stay pending in native code: clear it and say what it was.
bool clearException(JNIEnv* env, const std::string& where) {
  if (!env->ExceptionCheck()) return false;
  jthrowable thrown = env->ExceptionOccurred();
  // Cleared before toString() is called, because JNI forbids calling Java methods while an
  // exception is pending.
  env->ExceptionClear();
  std::string what = "an exception";
  jmethodID toString = state().toString;
  if (thrown != nullptr && toString != nullptr) {
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    // toString() is Java code and may throw as well; the log line then keeps the general wording.
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    } else {
      what = textOf(env, text);
    }
    if (text != nullptr) env->DeleteLocalRef(text);
  }
  if (thrown != nullptr) env->DeleteLocalRef(thrown);
  log("host: %s threw %s; cleared", where.c_str(), what.c_str());
  return true;
}

// Goes through UTF-16 because NewStringUTF expects modified UTF-8, which encodes characters above
// U+FFFF differently. Returns null with an exception pending when the VM is out of memory, so
// callers clear it.
jstring newJavaString(JNIEnv* env, const std::string& utf8) {
  const std::u16string text = utf16FromUtf8(utf8);
  return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

// Through the app's class loader where one was kept: on Android, FindClass on a thread attached from native
// code searches only the system's classes.
jclass findClass(JNIEnv* env, const std::string& classPath) {
  State& s = state();
  jobject loader = nullptr;
  jmethodID loadClass = nullptr;
  {
    // Only the copying is done under the lock; it is not held while Java code runs.
    std::lock_guard<std::mutex> lock(s.mutex);
    loader = s.classLoader;
    loadClass = s.loadClass;
  }
  if (loader == nullptr) {
    jclass found = env->FindClass(classPath.c_str());
    return clearException(env, "FindClass " + classPath) ? nullptr : found;
  }
  std::string dotted = classPath;
  // loadClass() wants dots where FindClass wants slashes: "com/example/Game" becomes
  // "com.example.Game".
  for (char& c : dotted) c = c == '/' ? '.' : c;
  jstring name = newJavaString(env, dotted);
  if (name == nullptr) {
    clearException(env, "NewString");
    return nullptr;
  }
  auto found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
  const bool failed = clearException(env, "loadClass " + dotted);
  env->DeleteLocalRef(name);
  return failed ? nullptr : found;
}

// Returns null, after logging in most cases, when the method cannot be had. Each early return
// after findClass() succeeds has to give back the local reference first, as a thread attached from
// native code has no return to Java that would free it.
std::shared_ptr<const Method> resolve(const std::string& classPath, const std::string& method,
                                      const std::string& signature) {
  const std::string name = classPath + "." + method + signature;
  // Target::call() can pass either no argument or one string, so any other signature is refused
  // before the VM is asked.
  if (signature != kNoArgument && signature != kTextArgument) {
    log("host: %s: only ()V and (Ljava/lang/String;)V methods are called; not looked up", name.c_str());
    return nullptr;
  }
  JNIEnv* env = currentEnv();
  if (env == nullptr) return nullptr;
  jclass local = findClass(env, classPath);
  if (local == nullptr) {
    log("host: no class %s; %s not found", classPath.c_str(), name.c_str());
    return nullptr;
  }
  jmethodID id = env->GetStaticMethodID(local, method.c_str(), signature.c_str());
  // The exception check stands first so that it runs even when the ID is null; a missing method
  // leaves NoSuchMethodError pending.
  if (clearException(env, "GetStaticMethodID " + name) || id == nullptr) {
    env->DeleteLocalRef(local);
    log("host: %s not found", name.c_str());
    return nullptr;
  }
  auto target = std::make_shared<Target>();
  target->name = name;
  // A local reference is valid only on this thread and for this native call; the global one serves
  // later calls from any thread.
  target->cls = static_cast<jclass>(env->NewGlobalRef(local));
  target->id = id;
  target->takesText = signature == kTextArgument;
  env->DeleteLocalRef(local);
  if (target->cls == nullptr) {
    log("host: no global reference for %s; not found", name.c_str());
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Listed so that dropReferences() can find the Target and delete its global reference.
    state().targets.push_back(target);
  }
  // The callable shares the Target, not a copy of its fields, and so sees when they are set to
  // null.
  return std::make_shared<const Method>([target](const std::string* arg) { target->call(arg); });
}

void Target::call(const std::string* arg) const {
  // A null arg means a call without text; an empty string is still a text. The check matters
  // because CallStaticVoidMethod does not compare its arguments with the signature.
  if (takesText != (arg != nullptr)) {
    log("host: %s called %s a text; nothing called", name.c_str(), arg != nullptr ? "with" : "without");
    return;
  }
  if (cls == nullptr) {
    log("host: %s was dropped with its VM; nothing called", name.c_str());
    return;
  }
  JNIEnv* env = currentEnv();
  if (env == nullptr) {
    log("host: no Java environment on this thread; %s not called", name.c_str());
    return;
  }
  if (arg == nullptr) {
    env->CallStaticVoidMethod(cls, id);
    clearException(env, name);
    return;
  }
  jstring text = newJavaString(env, *arg);
  if (text == nullptr) {
    clearException(env, "NewString for " + name);
    return;
  }
  env->CallStaticVoidMethod(cls, id, text);
  clearException(env, name);
  env->DeleteLocalRef(text);
}

// Empties each Target before the list lets go of it, since callables may keep it alive. Without an
// environment the global references cannot be deleted and are just forgotten.
void dropReferences(JNIEnv* env) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (const std::shared_ptr<Target>& target : s.targets) {
    if (env != nullptr && target->cls != nullptr) env->DeleteGlobalRef(target->cls);
    target->cls = nullptr;
    target->id = nullptr;
  }
  s.targets.clear();
  if (env != nullptr && s.classLoader != nullptr) env->DeleteGlobalRef(s.classLoader);
  s.classLoader = nullptr;
  s.loadClass = nullptr;
  s.toString = nullptr;
}

}  // namespace

// Decodes one sequence per round and never fails: a malformed byte becomes U+FFFD and decoding
// goes on at the next one. For example, E2 82 AC starts with cp = 2, which grows to 0x82 and then
// 0x20AC, the euro sign. Empty input gives an empty string.
std::u16string utf16FromUtf8(const std::string& utf8) {
  std::u16string out;
  // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    const unsigned char lead = *p;
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;  // the smallest code point of this length: anything below is an overlong form
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
      extra = -1;
    }
    // The whole sequence must fit in what is left, so the loop below does not read past the end:
    // E2 82 alone has 2 bytes left, and 2 > 2 is false.
    bool ok = extra >= 0 && end - p > extra;
    for (int i = 1; ok && i <= extra; ++i) {
      ok = (p[i] & 0xC0) == 0x80;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Refuses overlong forms, values above U+10FFFF and lone surrogates. C0 80 decodes to 0, below
    // its least of 0x80, and ends up as two U+FFFD, one for each byte.
    ok = ok && cp >= least && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    if (!ok) {
      out.push_back(u'\uFFFD');
      ++p;  // resynchronise on the next byte
      continue;
    }
    p += extra + 1;
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, whose top bits 0x3D give
      // D83D and whose low ten bits 0x200 give DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
  }
  return out;
}

// Gives the calling thread's environment, attaching the thread if the VM does not know it yet;
// null when nothing is installed or the VM refuses. An environment belongs to one thread, so it is
// fetched for each call and not stored.
JNIEnv* currentEnv() {
  JavaVM* vm = state().vm.load();
  if (vm == nullptr) return nullptr;
  JNIEnv* env = nullptr;
  const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), kVersion);
  if (got == JNI_OK) return env;
  if (got != JNI_EDETACHED) {
    log("host: the Java VM gives no environment (%d)", static_cast<int>(got));
    return nullptr;
  }
  JavaVMAttachArgs args{kVersion, const_cast<char*>("game host calls"), nullptr};
  if (attachThread(vm, &env, &args) != JNI_OK) {
    log("host: this thread could not be attached to the Java VM");
    return nullptr;
  }
  // Set only after a successful attach, which makes this thread's end detach it.
  attachment.vm = vm;
  return env;
}

bool install(JavaVM* vm) {
  if (vm == nullptr) return false;
  JNIEnv* env = nullptr;
  // Asks the VM directly, not through currentEnv(), which would attach a native thread; the
  // context class loader is wanted from a thread that Java already runs.
  if (vm->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK) {
    log("host: the JNI host is installed from a Java thread; this one has no environment");
    return false;
  }
  // A second install starts afresh: callables resolved under the earlier one stop working and have
  // to be resolved again.
  uninstall();
  State& s = state();
  jclass threadClass = env->FindClass("java/lang/Thread");
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  jclass objectClass = env->FindClass("java/lang/Object");
  if (clearException(env, "FindClass of java.lang")) return false;
  jmethodID currentThread = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
  jmethodID contextLoader = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
  jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
  jobject loader = nullptr;
  if (!clearException(env, "java.lang methods")) {
    jobject thread = env->CallStaticObjectMethod(threadClass, currentThread);
    if (!clearException(env, "Thread.currentThread") && thread != nullptr) {
      loader = env->CallObjectMethod(thread, contextLoader);
      if (clearException(env, "getContextClassLoader")) loader = nullptr;
    }
    if (thread != nullptr) env->DeleteLocalRef(thread);
  }
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Kept as a global reference because findClass() uses it later and on other threads. With no
    // loader this stays null and findClass() falls back to FindClass.
    s.classLoader = loader != nullptr ? env->NewGlobalRef(loader) : nullptr;
    s.loadClass = loadClass;
    s.toString = toString;
  }
  if (loader != nullptr) env->DeleteLocalRef(loader);
  env->DeleteLocalRef(threadClass);
  env->DeleteLocalRef(loaderClass);
  env->DeleteLocalRef(objectClass);
  // The VM is stored before the resolver is set, so that resolve() finds it from its first call.
  s.vm.store(vm);
  setResolver(resolve);
  return true;
}

// Undoes install() in reverse: the resolver goes first so that no new lookups start, then the
// references while currentEnv() can still reach the VM, and the VM pointer last. Does nothing when
// no VM is installed, so it can be called twice.
void uninstall() {
  State& s = state();
  JavaVM* vm = s.vm.load();
  if (vm == nullptr) return;
  setResolver(nullptr);
  dropReferences(currentEnv());
  s.vm.store(nullptr);
}

}  // namespace eng::host::jni
