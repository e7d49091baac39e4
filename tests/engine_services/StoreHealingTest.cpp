// A store that is damaged, of another shape, or cannot be written: the player keeps what can be kept, and the
// game never runs on silently without saving.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine_services/ServicesFixture.h"

using eng::KeyValueStore;
using services_test::LogCapture;
using services_test::ServicesTest;

namespace {

KeyValueStore& store() { return *KeyValueStore::getInstance(); }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a store file the way another program (or an old build) might have left it.
void runSql(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// Runs `check` in a child process without root's right to write anywhere; its exit code is the result.
int unprivileged(const std::function<int()>& check) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    _exit(check());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace

TEST_F(ServicesTest, ADamagedStoreKeepsTheRowsThatStillRead) {
  for (int i = 0; i < 400; ++i)
    store().setStringForKey(("key" + std::to_string(1000 + i)).c_str(), std::string(60, 'v'));
  store().close();
  const std::string file = dir + "store.db";
  std::string bytes = readFile(file);
  ASSERT_GT(bytes.size(), 8u * 4096);
  // One leaf page in the middle of the table overwritten.
  for (size_t i = 5 * 4096; i < 6 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
  writeFile(file, bytes);

  LogCapture log;
  int kept = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string v = store().getStringForKey(("key" + std::to_string(1000 + i)).c_str(), "gone");
    if (v != "gone") {
      EXPECT_EQ(v, std::string(60, 'v'));
    }
    kept += v != "gone";
  }
  EXPECT_TRUE(log.contains("moved it to " + file + ".corrupt-1"));
  EXPECT_TRUE(log.contains("kept " + std::to_string(kept) + " values that still read"));
  EXPECT_GT(kept, 300);  // only what lay on the lost page is gone
  EXPECT_LT(kept, 400);
  EXPECT_EQ(store().path(), file);  // and the fresh store is saved from now on
  store().setIntegerForKey("after", 1);
  store().close();
  EXPECT_EQ(store().getIntegerForKey("after"), 1);
}

TEST_F(ServicesTest, AStoreOfAnotherShapeIsDamageNotARunFromMemory) {
  const std::string file = dir + "store.db";
  struct Shape {
    const char* what;
    const char* sql;
    const char* keeps;  // the value of "COIN" afterwards
  } shapes[] = {
      {"other columns", "CREATE TABLE kv(id INTEGER PRIMARY KEY, name TEXT, data); INSERT INTO kv VALUES(1, 'a', 2);",
       "2000"},
      {"an extra column", "CREATE TABLE kv(key TEXT PRIMARY KEY, value, extra); INSERT INTO kv VALUES('COIN', '7', 1);",
       "7"},
      {"no unique key", "CREATE TABLE kv(key TEXT, value); INSERT INTO kv VALUES('COIN', '8');", "8"},
      {"a view",
       "CREATE TABLE t(k, v); INSERT INTO t VALUES('COIN', '9'); CREATE VIEW kv AS SELECT k AS key, v AS value FROM t;",
       "9"},
  };
  int n = 0;
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.what);
    store().close();
    std::filesystem::remove(file);
    runSql(file, s.sql);
    LogCapture log;
    EXPECT_EQ(store().getStringForKey("COIN", "2000"), s.keeps);
    EXPECT_TRUE(log.contains("of another shape")) << (log.lines.empty() ? "" : log.lines.front());
    EXPECT_TRUE(log.contains("moved it to " + file + ".corrupt-" + std::to_string(++n)));
    EXPECT_FALSE(log.contains("in memory only"));
    store().setStringForKey("COIN", "4242");
    store().close();
    EXPECT_EQ(store().getStringForKey("COIN"), "4242");  // saved, and read back on the next launch
  }
}

TEST_F(ServicesTest, AReadOnlyStoreShowsTheProgressAndSaysOnceThatNothingIsSaved) {
  store().setStringForKey("COIN", "123456");
  store().setIntegerForKey("LEVELNUM", 7);
  store().close();
  const std::string file = dir + "store.db";
  const std::string before = readFile(file);
  chmod(dir.c_str(), 0755);  // the unprivileged child must reach the folder

  struct Case {
    const char* what;
    mode_t folder, fileMode;
  } cases[] = {{"read-only folder", 0555, 0644}, {"read-only file", 0777, 0444}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chmod(file.c_str(), c.fileMode);
    chmod(dir.c_str(), c.folder);
    const int result = unprivileged([&] {
      LogCapture log;
      if (store().getStringForKey("COIN", "2000") != "123456" || store().getIntegerForKey("LEVELNUM", 1) != 7) return 1;
      store().setStringForKey("COIN", "999");  // the run goes on, from memory
      if (store().getStringForKey("COIN") != "999") return 2;
      int notices = 0;
      for (const auto& line : log.lines) notices += line.find("nothing will be saved") != std::string::npos;
      if (notices != 1) return 3;
      if (!log.contains("cannot be written")) return 4;
      if (log.contains("moved it")) return 5;
      return 0;
    });
    EXPECT_EQ(result, 0);
    chmod(dir.c_str(), 0755);
    chmod(file.c_str(), 0644);
    EXPECT_EQ(readFile(file), before);  // left exactly as it was
    EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-1"));
  }
}
