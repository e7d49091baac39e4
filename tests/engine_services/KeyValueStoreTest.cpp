#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/headless/HeadlessApp.h"
#include "engine_services/ServicesFixture.h"

using eng::KeyValueStore;
using services_test::LogCapture;
using services_test::ServicesTest;

namespace {

KeyValueStore& store() { return *KeyValueStore::getInstance(); }

// A missing file reads as an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content. The stream closes on return, so the store can open the file straight
// after.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

TEST_F(ServicesTest, EveryTypeRoundTripsAcrossAReopen) {
  const std::string big = std::to_string(INT64_MAX);
  store().setBoolForKey("b_true", true);
  store().setBoolForKey("b_false", false);
  store().setIntegerForKey("i_max", INT_MAX);
  store().setIntegerForKey("i_min", INT_MIN);
  store().setFloatForKey("f", 0.1f);
  store().setDoubleForKey("d", 1.0 / 3.0);
  store().setDoubleForKey("d_big", 1.7e308);
  store().setStringForKey("s_int64", big);
  store().setStringForKey("s_empty", "");
  store().setStringForKey("s_utf8",
                          "Gl\xC3\xBC"
                          "ck 'quoted'; DROP TABLE kv; --");
  store().setStringForKey("s_nul", std::string("a\0b", 3));
  store().close();  // everything must come back from the file, not from memory
  // The file header's read and write versions are 2 for a database in WAL mode.
  std::string header = readFile(dir + "store.db").substr(0, 20);
  ASSERT_EQ(header.substr(0, 15), "SQLite format 3");
  EXPECT_EQ(header[18], 2);
  EXPECT_EQ(header[19], 2);

  EXPECT_TRUE(store().getBoolForKey("b_true", false));
  EXPECT_FALSE(store().getBoolForKey("b_false", true));
  EXPECT_EQ(store().getIntegerForKey("i_max"), INT_MAX);
  EXPECT_EQ(store().getIntegerForKey("i_min"), INT_MIN);
  EXPECT_EQ(store().getFloatForKey("f"), 0.1f);
  EXPECT_EQ(store().getDoubleForKey("d"), 1.0 / 3.0);
  EXPECT_EQ(store().getDoubleForKey("d_big"), 1.7e308);
  EXPECT_EQ(store().getStringForKey("s_int64"), "9223372036854775807");
  EXPECT_EQ(store().getStringForKey("s_empty", "default"), "");
  EXPECT_EQ(store().getStringForKey("s_utf8"),
            "Gl\xC3\xBC"
            "ck 'quoted'; DROP TABLE kv; --");
  EXPECT_EQ(store().getStringForKey("s_nul"), std::string("a\0b", 3));
  EXPECT_EQ(store().path(), dir + "store.db");
}

TEST_F(ServicesTest, AbsentKeysReadAsTheirDefaultsAndDeleteRestoresThem) {
  EXPECT_TRUE(store().getBoolForKey("none", true));
  EXPECT_EQ(store().getIntegerForKey("none", 500), 500);
  EXPECT_EQ(store().getFloatForKey("none", 2.5f), 2.5f);
  EXPECT_EQ(store().getDoubleForKey("none", -1.25), -1.25);
  EXPECT_EQ(store().getStringForKey("none", "0-0-0"), "0-0-0");
  // Reading a default does not create the key.
  EXPECT_FALSE(store().hasKey("none"));

  store().setIntegerForKey("LEVELNUM", 7);
  EXPECT_TRUE(store().hasKey("LEVELNUM"));
  store().setIntegerForKey("LEVELNUM", 8);  // overwrites, never duplicates
  EXPECT_EQ(store().getIntegerForKey("LEVELNUM", 1), 8);
  store().deleteValueForKey("LEVELNUM");
  EXPECT_FALSE(store().hasKey("LEVELNUM"));
  EXPECT_EQ(store().getIntegerForKey("LEVELNUM", 1), 1);
}

TEST_F(ServicesTest, ValuesOfTheWrongKindFallBackToTheDefaultWithALogLine) {
  LogCapture log;
  // The trailing letter makes the whole text no number: the result is the default 5, not 12.
  store().setStringForKey("COIN", "12a");
  store().setDoubleForKey("big", 1e12);
  EXPECT_EQ(store().getIntegerForKey("COIN", 5), 5);
  EXPECT_EQ(store().getIntegerForKey("big", 6), 6);  // outside 32 bits
  EXPECT_EQ(store().getBoolForKey("COIN", true), true);
  EXPECT_TRUE(log.contains("\"COIN\""));
  EXPECT_TRUE(log.contains("\"big\""));
  // Numbers written as text by older code still read as numbers.
  store().setStringForKey("n", "42");
  EXPECT_EQ(store().getIntegerForKey("n"), 42);
  EXPECT_EQ(store().getDoubleForKey("n"), 42.0);
  store().setIntegerForKey("k", 3);
  EXPECT_EQ(store().getStringForKey("k"), "3");
  // A null key is answered with the default.
  EXPECT_EQ(store().getIntegerForKey(nullptr, 9), 9);
}

TEST_F(ServicesTest, EverySetIsCountedAndTheStoreFollowsTheWritableDirectory) {
  // The counter belongs to the shared store and may already have counted other tests' writes, so
  // only the difference counts: two sets and one delete make three.
  uint64_t before = store().writeCount();
  store().setIntegerForKey("a", 1);
  store().setIntegerForKey("a", 2);
  store().deleteValueForKey("a");
  EXPECT_EQ(store().writeCount(), before + 3);

  store().setStringForKey("where", "first");
  std::string other = dir + "other/";
  // The next access notices the new folder and works on a file there. The first file stays as it
  // was, which the switch back proves.
  eng::FileUtils::getInstance()->setWritablePath(other);
  EXPECT_EQ(store().getStringForKey("where", "fresh"), "fresh");
  EXPECT_EQ(store().path(), other + "store.db");
  eng::FileUtils::getInstance()->setWritablePath(dir);
  EXPECT_EQ(store().getStringForKey("where"), "first");
}

// Game tests get their store through the test environment's data directory alone.
TEST(KeyValueStoreEnvironment, FollowsTheTestEnvironmentsDataDirectory) {
  std::string first;
  {
    // The inner block ends this environment before the second begins, as between two game tests.
    eng::TestEnvironment env;
    first = env.writableDir;
    store().setStringForKey("COIN", "2500");
    EXPECT_EQ(store().path(), env.writableDir + "store.db");
  }
  eng::TestEnvironment env;
  EXPECT_NE(env.writableDir, first);
  EXPECT_EQ(store().getStringForKey("COIN", "2000"), "2000");  // a fresh player in every test
}

// A store damaged in different ways is moved aside, with its bytes intact, and a fresh one is started.
TEST_F(ServicesTest, DamagedStoreIsMovedAsideAndAFreshOneStarted) {
  struct Damage {
    const char* name;
    std::string (*make)(const std::string& healthy);
  };
  const Damage damages[] = {
      {"garbage bytes",
       [](const std::string&) {
         // A fixed seed gives the same garbage on each run.
         std::mt19937 rng(7);
         std::string s(16384, '\0');
         for (auto& c : s) c = static_cast<char>(rng());
         return s;
       }},
      {"truncated", [](const std::string& h) { return h.substr(0, h.size() / 2); }},
      {"pages overwritten",
       [](const std::string& h) {
         std::string s = h;
         // The first 4104 bytes stay intact, so the file still starts like a healthy database and
         // the damage shows only further in.
         for (size_t i = 4096 + 8; i < s.size(); i += 3) s[i] = static_cast<char>(0xA5);
         return s;
       }},
  };
  int n = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    ++n;
    // The 300 values of 60 characters come to 18000 bytes, so the file spans several pages and
    // there is something to lose in each kind of damage.
    for (int i = 0; i < 300; ++i) store().setStringForKey(("key" + std::to_string(i)).c_str(), std::string(60, 'x'));
    store().close();  // checkpoints the log into the main file
    std::string file = dir + "store.db";
    std::string bad = damage.make(readFile(file));
    writeFile(file, bad);

    LogCapture log;
    // This first access opens the file, finds the damage and sets the file aside. The default
    // shows that no old value survived.
    EXPECT_EQ(store().getStringForKey("key1", "gone"), "gone");
    // The number rises with each damaged file, so the third round expects ".corrupt-3" and earlier
    // copies are not overwritten.
    std::string aside = file + ".corrupt-" + std::to_string(n);
    EXPECT_TRUE(log.contains("moved it to " + aside)) << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_EQ(readFile(aside), bad);
    store().setIntegerForKey("after", n);
    store().close();
    // The value was read after a close, so the fresh store is really on disk.
    EXPECT_EQ(store().getIntegerForKey("after"), n);
  }
}

TEST_F(ServicesTest, AStoreThatCannotBeCreatedKeepsValuesInMemoryForTheRun) {
  writeFile(dir + "plain-file", "not a folder");
  LogCapture log;
  // A plain file stands where a folder is needed, so the folder cannot be created, whatever rights
  // the test runs with.
  eng::FileUtils::getInstance()->setWritablePath(dir + "plain-file/data");
  store().setIntegerForKey("LEVELNUM", 3);
  EXPECT_EQ(store().getIntegerForKey("LEVELNUM", 1), 3);
  EXPECT_EQ(store().path(), ":memory:");
  EXPECT_TRUE(log.contains("in memory only"));
  EXPECT_EQ(readFile(dir + "plain-file"), "not a folder");  // nothing was moved or overwritten
}

// The child writes a counter and a multi-page value as fast as it can and reports each finished set through a
// pipe; it is killed at a random moment. What was acknowledged must be there, nothing may be torn.
TEST_F(ServicesTest, KilledWriterNeverLeavesATornOrUnreadableStore) {
  // The seed is printed and can be set from outside to repeat the same random choices. The exact
  // moment of each kill still depends on the machine.
  unsigned seed = static_cast<unsigned>(std::random_device{}());
  if (const char* s = std::getenv("SOLITAIRE_TEST_SEED")) seed = static_cast<unsigned>(std::strtoul(s, nullptr, 10));
  std::printf("seed %u (SOLITAIRE_TEST_SEED)\n", seed);
  std::mt19937 rng(seed);
  // For i = 3 this is "3", a newline and 4000 + 3 * 6000 = 22000 times 'd'. The text depends on i
  // alone, so the parent can rebuild what the child wrote.
  auto payload = [](int i) {
    // Spans pages, and its content can be checked from its first line alone.
    return std::to_string(i) + "\n" + std::string(4000 + (i % 5) * 6000, static_cast<char>('a' + i % 26));
  };
  store().setIntegerForKey("counter", 0);
  store().setStringForKey("blob", payload(0));

  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int start = store().getIntegerForKey("counter");
    store().close();  // a connection must not cross fork()
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      for (int i = start + 1; i < start + 100000; ++i) {
        store().setIntegerForKey("counter", i);
        store().setStringForKey("blob", payload(i));
        // Reported only after both sets have returned, so a number in the pipe stands for a
        // finished pair.
        if (write(fds[1], &i, sizeof i) != sizeof i) break;
      }
      // Leaves at once, so the child does not go on to run the parent's remaining tests or exit
      // handlers.
      _exit(0);
    }
    // While the parent kept its own copy of the write end open, reading could never reach the end
    // of the pipe, and the loop after the kill would hang.
    close(fds[1]);
    // At least one finished pair per round also brings the blob level with the counter again if
    // the last kill fell between the two sets.
    int target = std::uniform_int_distribution<int>(1, 12)(rng);
    int acked = start, got = 0, value = 0;
    while (got < target && read(fds[0], &value, sizeof value) == sizeof value) {
      acked = value;
      ++got;
    }
    // A random amount of work before the kill spreads kills over every phase of a write.
    for (int spin = std::uniform_int_distribution<int>(0, 400000)(rng); spin > 0; --spin) __asm__ __volatile__("");
    kill(pid, SIGKILL);
    int status = 0;
    // The child is surely dead after this, so the loop below collects the reports still in the
    // pipe and then meets its end.
    waitpid(pid, &status, 0);
    while (read(fds[0], &value, sizeof value) == sizeof value) acked = value;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    int counter = store().getIntegerForKey("counter", -1);
    std::string blob = store().getStringForKey("blob");
    // A kill is no damage: the store must reopen without logging anything.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_GE(counter, acked);
    // The child may have set the next counter without reporting it. With 7 acknowledged and the
    // kill between the two sets of 8, the counter is 8 and the blob still 7, which is why the blob
    // may lag by one.
    EXPECT_LE(counter, acked + 1);
    int blobIndex = std::atoi(blob.c_str());
    EXPECT_TRUE(blobIndex == counter || blobIndex == counter - 1) << blobIndex << " vs " << counter;
    EXPECT_EQ(blob, payload(blobIndex)) << "torn value";
    if (HasFailure()) break;
  }
}

// A group of sets is saved all or none: a process killed inside it leaves none of them, even after an inner
// group has ended; once the outermost group ends, all of them survive the kill.
TEST_F(ServicesTest, ATransactionIsSavedWholeOrNotAtAll) {
  store().setStringForKey("COIN", "2000");
  store().setStringForKey("DIAMON", "100");
  for (bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "outermost ended" : "killed inside");
    store().close();  // a connection must not cross fork()
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      {
        KeyValueStore::Transaction outer;
        store().setStringForKey("COIN", "3000");
        store().transaction([] { store().setStringForKey("DIAMON", "110"); });
        store().setIntegerForKey("LEVELNUM", 2);
        // The group reads its own sets before they are saved.
        if (store().getStringForKey("DIAMON") != "110") _exit(3);
        if (!finish) raise(SIGKILL);
      }
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited " << WEXITSTATUS(status);
    EXPECT_EQ(store().getStringForKey("COIN"), finish ? "3000" : "2000");
    EXPECT_EQ(store().getStringForKey("DIAMON"), finish ? "110" : "100");
    EXPECT_EQ(store().getIntegerForKey("LEVELNUM", 1), finish ? 2 : 1);
  }
}

// A set that fails rolls its whole group back, nested or not, and the store goes on working afterwards; a set
// from another thread meanwhile waits for the group to end and is not rolled back with it.
TEST_F(ServicesTest, AFailedSetRollsBackItsWholeTransaction) {
  LogCapture log;
  store().setIntegerForKey("LEVELNUM", 1);
  std::thread other;
  bool inner = true;
  bool outer = store().transaction([&] {
    store().setIntegerForKey("LEVELNUM", 2);
    other = std::thread([] { store().setIntegerForKey("VIDEONUM", 4); });
    inner = store().transaction([] { store().setIntegerForKey(nullptr, 5); });
    store().setStringForKey("COIN", "999");  // dropped: the group has failed
  });
  other.join();
  EXPECT_FALSE(inner);
  EXPECT_FALSE(outer);
  EXPECT_TRUE(log.contains("rolled back"));
  store().close();
  EXPECT_EQ(store().getIntegerForKey("LEVELNUM", 0), 1);
  EXPECT_FALSE(store().hasKey("COIN"));
  EXPECT_EQ(store().getIntegerForKey("VIDEONUM", 5), 4);
  EXPECT_TRUE(store().transaction([] { store().setIntegerForKey("LEVELNUM", 3); }));
  store().close();
  EXPECT_EQ(store().getIntegerForKey("LEVELNUM", 0), 3);
}
