#pragma once
// Kills the game at every write of the store that a few steps make, as a power cut or the system's task killer
// would, and checks what a relaunch would read after each kill.
//
// The steps run in a forked copy of the test process, which dies (SIGKILL) right after its n-th write, for
// n = 1, 2, ... until the steps finish without reaching it. Before each run the store file is put back as it
// was, so every run starts from the same state. The check reads the store the dead process left, and at last
// (with killedAfter 0) the store of the run that finished.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/KeyValueStore.h"

namespace e2e {

// Returns the number of kill points tried (the writes the steps make).
inline int killAtEveryWrite(const std::function<void()>& steps, const std::function<void(int killedAfter)>& check,
                            int maxWrites = 400) {
  namespace fs = std::filesystem;
  eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
  store->getBoolForKey("-");  // open the file, so that it exists to be copied
  const std::string file = store->path();
  store->close();  // checkpoints the log: the file alone is the state; no connection crosses fork()
  const std::string kept = file + ".before";
  fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
  int n = 1;
  for (; n <= maxWrites; ++n) {
    store->close();
    std::error_code ec;
    fs::remove(file + "-wal", ec);
    fs::remove(file + "-shm", ec);
    fs::copy_file(kept, file, fs::copy_options::overwrite_existing);
    const pid_t pid = fork();
    if (pid < 0) {
      ADD_FAILURE() << "fork failed";
      break;
    }
    if (pid == 0) {
      int writes = 0;
      store->setWriteObserver([&writes, n](const char*) {
        if (++writes == n) raise(SIGKILL);
      });
      steps();
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the steps failed in the child";
      SCOPED_TRACE("the steps finished");
      check(0);
      break;
    }
    {
      SCOPED_TRACE("killed after write " + std::to_string(n));
      check(n);
    }
    store->close();
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_LE(n, maxWrites) << "the steps never finished";
  store->close();
  std::error_code ec;
  fs::remove(file + "-wal", ec);
  fs::copy_file(kept, file, fs::copy_options::overwrite_existing);
  fs::remove(kept, ec);
  return n - 1;
}

}  // namespace e2e
