// The host's Java bridge on a real JVM started in this process, with Java classes that stand in for the
// host activity and the engine's activity under their real names and signatures: the game's calls reach
// them with their arguments, the host's native callbacks come back from a Java thread of the host's own and
// are handled once on the main thread, a Java exception is cleared and logged, and many calls leave no
// reference behind, on the main thread or on one the bridge attached.
#include <dlfcn.h>
#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/Host.h"
#include "engine/KeyValueStore.h"
#include "engine/jni/JniHost.h"
#include "tests/dialogs/DialogFixture.h"

#include "SDKManager.h"
#include "bonus.h"
#include "gift.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOLITAIRE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOLITAIRE_ASAN 1
#endif
#endif
#ifdef SOLITAIRE_ASAN
// HotSpot takes SIGSEGV for its own null checks and safepoints, so AddressSanitizer must leave that signal to
// it; and the VM, alive until the process ends, holds memory that the leak check would report as lost.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\n"; }
#endif

#if defined(__SANITIZE_THREAD__)
#define SOLITAIRE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SOLITAIRE_TSAN 1
#endif
#endif
#ifdef SOLITAIRE_TSAN
// The VM's own lock-free internals are not instrumented; races inside it are its business, ours are not.
extern "C" const char* __tsan_default_suppressions() { return "race:libjvm.so\n"; }
#endif

namespace {

constexpr const char* kAppClass = "com/solitaire/klondike/AppActivity";
constexpr const char* kEngineClass = "com/solitaire/engine/EngineActivity";

// What the VM prints (checked JNI's warnings among it), kept for the tests and passed on to stderr.
std::mutex outputMutex;
std::string vmOutput;

jint JNICALL captureOutput(FILE* stream, const char* format, va_list args) {
  char line[2048];
  const int n = std::vsnprintf(line, sizeof line, format, args);
  {
    std::lock_guard<std::mutex> lock(outputMutex);
    vmOutput += line;
  }
  std::fputs(line, stream);
  return n;
}

std::string takeVmOutput() {
  std::lock_guard<std::mutex> lock(outputMutex);
  return std::exchange(vmOutput, std::string());
}

// The JVM resolves a native method by its JNI name; the test program is no library it loads, so the same
// names are looked up here and bound by hand.
bool bindNatives(JNIEnv* env) {
  jclass activity = env->FindClass(kAppClass);
  if (activity == nullptr) return false;
  std::string prefix = std::string("Java_") + SDKManager::kHostActivityClass + "_";
  std::replace(prefix.begin(), prefix.end(), '/', '_');
  bool ok = true;
  for (const char* name : {"VideoShow", "VideoClose", "saveData"}) {
    void* fn = dlsym(RTLD_DEFAULT, (prefix + name).c_str());
    JNINativeMethod method{const_cast<char*>(name), const_cast<char*>("()V"), fn};
    ok = ok && fn != nullptr && env->RegisterNatives(activity, &method, 1) == JNI_OK;
  }
  env->DeleteLocalRef(activity);
  return ok;
}

// One VM a process: a JVM cannot be created again after it was destroyed, so it lives until the end.
JavaVM* javaVm() {
  static JavaVM* vm = [] {
    std::string classPath = std::string("-Djava.class.path=") + SOLITAIRE_HOST_JNI_CLASSES;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},  // reports misuse, local references beyond capacity too
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)},
    };
    JavaVMInitArgs args{JNI_VERSION_1_6, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
      return static_cast<JavaVM*>(nullptr);
    return bindNatives(env) ? created : nullptr;
  }();
  return vm;
}

std::u16string javaText(JNIEnv* env, jstring text) {
  std::u16string out(static_cast<size_t>(env->GetStringLength(text)), u'\0');
  env->GetStringRegion(text, 0, static_cast<jsize>(out.size()), reinterpret_cast<jchar*>(out.data()));
  return out;
}

std::string ascii(const std::u16string& text) { return std::string(text.begin(), text.end()); }

class HostJni : public dialogs_test::DialogTest {
 protected:
  void SetUp() override {
    vm_ = javaVm();
    ASSERT_NE(vm_, nullptr) << "no JVM in this process";
    ASSERT_TRUE(eng::host::jni::install(vm_));
    env_ = eng::host::jni::currentEnv();
    takeCalls();  // what an earlier test left
    takeOpened();
    callStatic(kAppClass, "rewardNext", "(Z)V", JNI_TRUE);
    takeVmOutput();
    DialogTest::SetUp();
  }

  void TearDown() override {
    DialogTest::TearDown();
    eng::host::jni::uninstall();
    if (env_ != nullptr) {
      EXPECT_FALSE(env_->ExceptionCheck());
    }
    const std::string output = takeVmOutput();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
  }

  template <class... Args>
  void callStatic(const char* cls, const char* method, const char* signature, Args... args) {
    env_->PushLocalFrame(4);
    jclass c = env_->FindClass(cls);
    env_->CallStaticVoidMethod(c, env_->GetStaticMethodID(c, method, signature), args...);
    ASSERT_FALSE(env_->ExceptionCheck()) << method;
    env_->PopLocalFrame(nullptr);
  }

  int callStaticInt(const char* cls, const char* method, const char* signature) {
    env_->PushLocalFrame(4);
    jclass c = env_->FindClass(cls);
    const int result = env_->CallStaticIntMethod(c, env_->GetStaticMethodID(c, method, signature));
    EXPECT_FALSE(env_->ExceptionCheck()) << method;
    env_->PopLocalFrame(nullptr);
    return result;
  }

  bool callStaticBool(const char* cls, const char* method, const char* signature, jstring arg = nullptr) {
    jclass c = env_->FindClass(cls);
    const bool result = env_->CallStaticBooleanMethod(c, env_->GetStaticMethodID(c, method, signature), arg) != 0;
    EXPECT_FALSE(env_->ExceptionCheck()) << method;
    env_->DeleteLocalRef(c);
    return result;
  }

  std::vector<std::u16string> strings(const char* cls, const char* method) {
    env_->PushLocalFrame(16);
    jclass c = env_->FindClass(cls);
    auto array = static_cast<jobjectArray>(
        env_->CallStaticObjectMethod(c, env_->GetStaticMethodID(c, method, "()[Ljava/lang/String;")));
    EXPECT_FALSE(env_->ExceptionCheck()) << method;
    std::vector<std::u16string> out;
    for (jsize i = 0; array != nullptr && i < env_->GetArrayLength(array); ++i) {
      auto item = static_cast<jstring>(env_->GetObjectArrayElement(array, i));
      out.push_back(javaText(env_, item));
      env_->DeleteLocalRef(item);
    }
    env_->PopLocalFrame(nullptr);
    return out;
  }

  std::vector<std::string> takeCalls() {
    std::vector<std::string> calls;
    for (const std::u16string& call : strings(kAppClass, "takeCalls")) calls.push_back(ascii(call));
    return calls;
  }
  std::vector<std::u16string> takeOpened() { return strings(kEngineClass, "takeOpened"); }
  bool backKeyEnabled() { return callStaticBool(kAppClass, "backKeyEnabled", "()Z"); }

  int countOf(const std::string& op) const {
    int n = 0;
    for (const auto& call : audio()->calls()) n += call.op == op ? 1 : 0;
    return n;
  }

  bool logged(const std::string& text) const {
    return std::any_of(logs.begin(), logs.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  void tapOn(eng::Node* node) {
    ASSERT_NE(node, nullptr);
    const eng::Size size = node->getContentSize();
    app().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    app().step();
  }

  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
};

TEST(HostJniText, GameTextBecomesTheJavaStringsUtf16WithBadBytesReplaced) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"https://example.com/", u"https://example.com/"},
      {"c\xC5\x93ur \xE2\x82\xAC \xF0\x9F\x82\xA1", u"c\u0153ur \u20AC \U0001F0A1"},  // 2, 3 and 4 bytes
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},                           // a NUL is a character
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                                                  // overlong '/'
      {"x\x80y", u"x\uFFFDy"},                                                        // stray continuation
      {"\xE2\x82", u"\uFFFD\uFFFD"},                                                  // cut short
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},                                        // a surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},                              // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_TRUE(eng::host::jni::utf16FromUtf8(c.utf8) == c.utf16);
  }
}

TEST_F(HostJni, EveryHostMethodReachesTheJavaHostWithItsArguments) {
  // At launch the home screen gives the back key to the host and the splash goes.
  std::vector<std::string> calls = takeCalls();
  for (const char* call : {"enableKeyback", "removeImgView", "removeSplash"})
    EXPECT_EQ(std::count(calls.begin(), calls.end(), call), 1) << call;
  EXPECT_TRUE(backKeyEnabled());

  // A back key the game leaves unused: at home the host offers to leave, during a game it does nothing.
  auto backKeyLeftToTheHost = [] {
    eng::host::MethodInfo info;
    ASSERT_TRUE(eng::host::getStaticMethodInfo(info, kAppClass, "onBackKey", "()V"));
    eng::host::callStaticVoidMethod(info);
  };
  backKeyLeftToTheHost();
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"onBackKey", "offerToLeave"}));

  startBet();
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"disenableKeyback"});
  EXPECT_FALSE(backKeyEnabled());
  backKeyLeftToTheHost();
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"onBackKey"});

  struct Link {
    std::string utf8;
    std::u16string opened;  // empty: the host does not open it
  };
  const Link links[] = {
      {"https://example.com/jeu?nom=Dame%20de%20c\xC5\x93ur&prix=5\xE2\x82\xAC#\xF0\x9F\x82\xA1",
       u"https://example.com/jeu?nom=Dame%20de%20c\u0153ur&prix=5\u20AC#\U0001F0A1"},
      {"http://example.com/\xFF", u"http://example.com/\uFFFD"},
      {"ftp://example.com/cards", u""},
      {"file:///data/data/com.solitaire.klondike/files", u""},
      {"javascript:alert(1)", u""},
  };
  for (const Link& link : links) {
    SCOPED_TRACE(link.utf8);
    SDKManager::getInstance()->gotoURL(link.utf8);
    const std::vector<std::u16string> opened = takeOpened();
    if (link.opened.empty()) {
      EXPECT_TRUE(opened.empty());
    } else {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_TRUE(opened.front() == link.opened) << ascii(opened.front());
    }
  }
}

TEST_F(HostJni, TheHostsCallbacksFromAJavaThreadAreHandledOnceOnTheMainThread) {
  AudioEngine::getInstance()->enterDaily();  // music that the video's start pauses
  ASSERT_TRUE(audio()->isBackgroundMusicPlaying());
  // A running gift countdown, which the host's save request writes.
  tapOn(Command::getInstance()->getGift()->getShownBox());
  app().advance(0.3f);
  tapOn(one<bonus>()->findChild("collect"));
  app().advance(0.3f);
  eng::KeyValueStore* keys = eng::KeyValueStore::getInstance();
  keys->deleteValueForKey("GIFTTIME");
  const int pauses = countOf("pauseBackgroundMusic");
  takeCalls();

  // The video network reports its start and a rewarded close (twice) from a thread of its own.
  SDKManager::getInstance()->showVideo();
  callStatic(kAppClass, "awaitVideo", "()V");
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"showUnity", "video shown"}));
  // Nothing of the game ran on the host's thread but the flag.
  EXPECT_TRUE(SDKManager::getInstance()->getVideoShow());
  EXPECT_EQ(countOf("pauseBackgroundMusic"), pauses);
  EXPECT_FALSE(keys->hasKey("GIFTTIME"));
  app().step();
  EXPECT_EQ(countOf("pauseBackgroundMusic"), pauses + 1);
  EXPECT_TRUE(keys->hasKey("GIFTTIME"));
  app().advance(0.3f);
  ASSERT_EQ(all<bonus>().size(), 1u);
  EXPECT_GE(one<bonus>()->getAmount(), 20);
  EXPECT_LE(one<bonus>()->getAmount(), 30);
  EXPECT_FALSE(SDKManager::getInstance()->getVideoShow());
  tapOn(one<bonus>()->findChild("collect"));
  app().advance(1.0f);
  EXPECT_TRUE(all<bonus>().empty()) << "paid once";

  // While a video is on screen, another request shows none; once it is closed, the next one shows.
  callStatic(kAppClass, "holdVideo", "()V");
  SDKManager::getInstance()->showVideo();
  SDKManager::getInstance()->showVideo();
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"showUnity", "video shown", "showUnity"}));
  callStatic(kAppClass, "releaseVideo", "()V");
  callStatic(kAppClass, "awaitVideo", "()V");
  app().advance(0.5f);
  ASSERT_EQ(all<bonus>().size(), 1u) << "one video, one reward";
  tapOn(one<bonus>()->findChild("collect"));
  app().advance(1.0f);

  // A video closed before its end pauses the music and pays nothing.
  callStatic(kAppClass, "rewardNext", "(Z)V", JNI_FALSE);
  SDKManager::getInstance()->showVideo();
  callStatic(kAppClass, "awaitVideo", "()V");
  app().advance(1.0f);
  EXPECT_EQ(countOf("pauseBackgroundMusic"), pauses + 3);
  EXPECT_TRUE(all<bonus>().empty());
  EXPECT_FALSE(SDKManager::getInstance()->getVideoShow());
}

TEST_F(HostJni, AJavaExceptionIsClearedAndLoggedAndTheNextCallGoesThrough) {
  takeCalls();
  SDKManager::getInstance()->disenableKeyback();
  jstring failing = env_->NewStringUTF("enableKeyback");
  callStatic(kAppClass, "failNext", "(Ljava/lang/String;)V", failing);
  env_->DeleteLocalRef(failing);
  SDKManager::getInstance()->enableKeyback();
  EXPECT_FALSE(env_->ExceptionCheck());
  EXPECT_TRUE(
      logged("com/solitaire/klondike/AppActivity.enableKeyback()V threw java.lang.IllegalStateException: "
             "the host failed in enableKeyback; cleared"));
  EXPECT_FALSE(backKeyEnabled()) << "the host threw before it acted";
  SDKManager::getInstance()->enableKeyback();
  EXPECT_TRUE(backKeyEnabled());
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"disenableKeyback", "enableKeyback", "enableKeyback"}));

  // What the host lacks is not found, and leaves no exception pending.
  struct Missing {
    const char* cls;
    const char* method;
    const char* signature;
  };
  const Missing missing[] = {
      {"com/solitaire/klondike/NoSuchActivity", "removeImgView", "()V"},
      {kAppClass, "noSuchMethod", "()V"},
      {kAppClass, "removeImgView", "(Ljava/lang/String;)V"},  // there, but with another signature
      {kAppClass, "takeCalls", "()[Ljava/lang/String;"},      // a result the bridge does not take
  };
  for (const Missing& m : missing) {
    SCOPED_TRACE(std::string(m.cls) + "." + m.method + m.signature);
    eng::host::MethodInfo info;
    EXPECT_FALSE(eng::host::getStaticMethodInfo(info, m.cls, m.method, m.signature));
    EXPECT_FALSE(env_->ExceptionCheck());
  }
  EXPECT_TRUE(takeCalls().empty());
}

TEST_F(HostJni, TenThousandCallsLeaveNoReferenceOnTheMainThreadOrOnAThreadTheBridgeAttached) {
  callStatic(kEngineClass, "keepLinks", "(Z)V", JNI_FALSE);
  auto manyCalls = [] {
    for (int i = 0; i < 10000; ++i) {
      SDKManager::getInstance()->gotoURL("https://example.com/" + std::to_string(i));
      SDKManager::getInstance()->removeImgView();
    }
  };
  manyCalls();
  std::thread worker(manyCalls);
  worker.join();
  takeCalls();

  // A link still referenced from native code would survive the collection.
  EXPECT_EQ(callStaticInt(kEngineClass, "linksStillHeld", "()I"), 0);
  std::vector<std::u16string> threads = strings(kEngineClass, "callingThreads");
  EXPECT_EQ(threads.size(), 2u);
  EXPECT_NE(std::find(threads.begin(), threads.end(), u"game host calls"), threads.end());
  jstring name = env_->NewStringUTF("game host calls");
  EXPECT_FALSE(callStaticBool(kEngineClass, "threadAlive", "(Ljava/lang/String;)Z", name)) << "detached at its end";
  env_->DeleteLocalRef(name);
  callStatic(kEngineClass, "keepLinks", "(Z)V", JNI_TRUE);
}

}  // namespace
