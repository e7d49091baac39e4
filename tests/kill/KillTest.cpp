// The real desktop program killed with SIGKILL at random moments of scripted play (--play-script), 200 times over
// one data directory. Before each change of the saved game or of a kept result reaches the store, the program
// journals both rows and the balances that go with them; so after each kill the store must hold the state of the
// journal's last line or of the line before it (the change in flight), and the next launch must show exactly that:
// the same table, the same offered result or the home screen, the same coins and diamonds.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/headless/HeadlessApp.h"

#include "SavedGame.h"

extern char** environ;

namespace {

const std::string kProgram = std::string(SOLITAIRE_BUILD_DIR) + "/solitaire";
constexpr int kKills = 200;

// What the store holds for the game: the two rows and the balances.
struct Stored {
  std::string row, result;
  long long coins = 0, diamonds = 0;
  bool operator==(const Stored&) const = default;
};

std::string describe(const Stored& s) {
  std::ostringstream out;
  out << "coins " << s.coins << ", diamonds " << s.diamonds << ", result \"" << s.result << "\", row\n" << s.row;
  return out.str();
}

std::string multiLine(std::string text) {
  for (char& c : text) {
    if (c == '|') c = '\n';
  }
  return text;
}

Stored readStore(const std::string& dir) {
  eng::FileUtils::getInstance()->setWritablePath(dir);
  eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
  Stored s;
  s.row = store->getStringForKey("SAVEDGAME", "");
  s.result = store->getStringForKey("PENDINGRESULT", "");
  s.coins = std::atoll(store->getStringForKey("COIN", "2000").c_str());
  s.diamonds = std::atoll(store->getStringForKey("DIAMON", "100").c_str());
  store->close();  // the program takes the file over
  return s;
}

// The journal's lines, oldest first: coins, diamonds, the row (newlines as '|'), the result.
std::vector<Stored> readJournal(const std::string& file) {
  std::vector<Stored> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      f.push_back(line.substr(start, tab - start));
    f.push_back(line.substr(start));
    if (f.size() != 4) {
      ADD_FAILURE() << "journal line does not read: " << line;
      continue;
    }
    lines.push_back(Stored{multiLine(f[2]), f[3], std::atoll(f[0].c_str()), std::atoll(f[1].c_str())});
  }
  return lines;
}

// The program's log lines go to `log`, appended, one launch after another: a failure shows the last launch's.
pid_t start(const std::vector<std::string>& arguments, const std::string& log) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(entry);
  }
  env.push_back("SDL_VIDEODRIVER=dummy");
  env.push_back("SDL_AUDIODRIVER=dummy");
  std::vector<std::string> args = arguments;
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return rc == 0 ? pid : -1;
}

bool waitForFile(const std::string& file, pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (access(file.c_str(), F_OK) == 0) return true;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return access(file.c_str(), F_OK) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

std::string readFile(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the launch brought back must be what the store held when it started.
void expectShown(const std::string& report, const Stored& stored, int round) {
  std::istringstream in(report);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  char balances[64];
  std::snprintf(balances, sizeof balances, "balances %lld %lld", stored.coins, stored.diamonds);
  EXPECT_EQ(second, balances) << "launch " << round;
  if (!stored.result.empty()) {
    SavedGame::Result result;
    ASSERT_TRUE(SavedGame::Result::decode(stored.result, result)) << stored.result;
    char want[96];
    std::snprintf(want, sizeof want, "result %d %d %d %d", static_cast<int>(result.record.mode), result.record.coin,
                  result.record.exp, result.record.diamond);
    EXPECT_EQ(first, want) << "launch " << round << " offers the kept result";
  } else if (!stored.row.empty()) {
    ASSERT_EQ(first.rfind("table ", 0), 0u) << "launch " << round << " shows " << first;
    SavedGame shown, saved;
    std::string why;
    ASSERT_TRUE(SavedGame::decode(multiLine(first.substr(6)), shown, why)) << why;
    ASSERT_TRUE(SavedGame::decode(stored.row, saved, why)) << why;
    shown.seconds = saved.seconds = 0;  // the clock ran for a frame
    EXPECT_EQ(shown.encode(), saved.encode()) << "launch " << round << " shows another table";
  } else {
    EXPECT_EQ(first, "home") << "launch " << round;
  }
}

class KillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kProgram.c_str(), X_OK) != 0) GTEST_SKIP() << "the desktop program is not built";
  }
  eng::TestEnvironment env_;
};

TEST_F(KillTest, EveryRelaunchShowsWhatTheStoreKeptAndTheStoreKeepsTheLastChangeOrTheOneBefore) {
  const std::string dir = env_.writableDir + "data/";
  const std::string journal = env_.writableDir + "journal.txt";
  const std::string report = env_.writableDir + "report.txt";
  const std::string log = env_.writableDir + "program.log";
  std::filesystem::create_directories(dir);
  {
    // A player with plenty to stake and spend, at the top level (no level-up dialogs) and past the one-time
    // dialogs, so that the scripted taps only ever meet the table, its props and the win dialog.
    eng::FileUtils::getInstance()->setWritablePath(dir);
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    store->setStringForKey("COIN", "1000000");
    store->setStringForKey("DIAMON", "100000");
    store->setIntegerForKey("LEVELNUM", 75);
    store->setBoolForKey("FIRSTGAME", false);
    store->setBoolForKey("UNLOCKAUTOCOLLECT", true);
    store->setBoolForKey("ISAUTOCOLLECT", true);
    store->setBoolForKey("FIRSTEXITNOTICE", true);
    store->close();
  }
  unsigned seed = std::random_device{}();
  if (const char* s = std::getenv("SOLITAIRE_TEST_SEED")) seed = static_cast<unsigned>(std::strtoul(s, nullptr, 10));
  std::printf("kill test seed %u (SOLITAIRE_TEST_SEED)\n", seed);
  RecordProperty("seed", std::to_string(seed));
  std::mt19937 random(seed);
  Stored expected = readStore(dir);
  int tables = 0, results = 0, homes = 0;
  for (int round = 0; round < kKills; ++round) {
    std::remove(report.c_str());
    std::remove(log.c_str());
    // A small window: the software renderer draws each frame quickly, so the game runs many actions a second.
    const pid_t pid =
        start({kProgram, "--size", "270x480", "--data-dir", dir, "--frames", "100000000", "--play-script",
               std::to_string(random() % 1000000), "--script-journal", journal, "--script-report", report},
              log);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitForFile(report, pid)) << "launch " << round << " never reported";
    expectShown(readFile(report), expected, round);
    if (HasFailure()) {
      ADD_FAILURE() << "the launch logged:\n" << readFile(log);
      return;
    }
    (expected.result.empty() ? (expected.row.empty() ? homes : tables) : results) += 1;

    std::this_thread::sleep_for(std::chrono::microseconds(random() % 600000));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended by itself before the kill";

    const Stored stored = readStore(dir);
    const std::vector<Stored> lines = readJournal(journal);
    const bool last = !lines.empty() && stored == lines.back();
    const bool inFlight = lines.size() >= 2 && stored == lines[lines.size() - 2];
    const bool untouched = lines.empty() && stored == expected;
    EXPECT_TRUE(last || inFlight || untouched)
        << "after kill " << round << " the store holds\n"
        << describe(stored) << "\nthe journal ends with\n"
        << (lines.empty() ? "nothing" : describe(lines.back())) << "\nthe killed launch logged:\n"
        << readFile(log);
    if (HasFailure()) return;
    expected = stored;
  }
  std::printf("relaunches: %d to a table, %d to a kept result, %d home; %zu store changes journalled\n", tables,
              results, homes, readJournal(journal).size());
  EXPECT_GT(tables, 0);
  EXPECT_GT(results, 0);
}

}  // namespace
