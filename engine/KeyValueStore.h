#pragma once
// The player's persistent settings and progress: a typed key-value store on SQLite.
//
// The file is "store.db" in the writable directory, in WAL mode with synchronous FULL, and every set is one
// committed transaction: a killed process or a power cut loses at most the write in flight. Sets that belong
// together (a payout touching several balances) are grouped in a Transaction and saved all or none.
//
// A damaged file (unreadable, failing its integrity check, or holding a "kv" of another shape) is moved aside
// ("store.db.corrupt-N") and a fresh store is started with every row of it that still reads. A file that can be
// read but not written (a read-only file or folder) is shown as it is: its values are copied into memory for the
// run, one log line says that nothing will be saved, and the file is left alone. The connection and its prepared
// statements stay open, so gets are answered from SQLite's cache.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace eng {

class KeyValueStore {
 public:
  static KeyValueStore* getInstance();
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool getBoolForKey(const char* key, bool def = false);
  int getIntegerForKey(const char* key, int def = 0);
  float getFloatForKey(const char* key, float def = 0);
  double getDoubleForKey(const char* key, double def = 0);
  std::string getStringForKey(const char* key, const std::string& def = "");

  void setBoolForKey(const char* key, bool value);
  void setIntegerForKey(const char* key, int value);
  void setFloatForKey(const char* key, float value);
  void setDoubleForKey(const char* key, double value);
  void setStringForKey(const char* key, const std::string& value);

  bool hasKey(const char* key);
  void deleteValueForKey(const char* key);

  // Groups sets into one SQLite transaction: every set made while it is alive is saved when the outermost
  // one ends, so a killed process keeps all of them or none. Transactions nest; an inner one joins the
  // outermost and saves nothing by itself. A set that fails inside (or a null key) rolls the whole group back
  // and later sets of the group are dropped. Other threads' calls wait until the outermost one ends.
  class Transaction {
   public:
    explicit Transaction(KeyValueStore* store = KeyValueStore::getInstance());
    ~Transaction();  // ends it, as commit() does, unless that was called
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Ends this transaction now. True when nothing in the group has failed so far; for the outermost one,
    // when every set of the group is saved.
    bool commit();

   private:
    KeyValueStore* store_;
    bool open_ = true;
  };
  // Runs fn inside a Transaction and returns what its commit() returns.
  bool transaction(const std::function<void()>& fn);

  // Called after every set or delete has been carried out (inside a Transaction: before it is saved), with
  // the key; for tests that stop the process at each step of a change. Main thread only.
  void setWriteObserver(std::function<void(const char* key)> observer) { observer_ = std::move(observer); }

  uint64_t writeCount() const { return writes_.load(std::memory_order_relaxed); }
  // Closes the file; the next call reopens it (in the writable directory of that moment).
  void close();
  // The file in use, "" while closed.
  std::string path() const;

 private:
  KeyValueStore() = default;

  // What a get found: absent, or one of SQLite's storage classes.
  struct Value {
    int type = 0;  // 0 absent, else SQLITE_INTEGER, SQLITE_FLOAT or SQLITE_TEXT
    int64_t i = 0;
    double d = 0;
    std::string text;
  };

  // Rows read out of a file that is about to be moved aside, or that cannot be written.
  struct Rows {
    Rows() = default;
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();
    std::vector<std::pair<std::string, sqlite3_value*>> rows;
  };

  bool ensureOpen();  // opens or reopens when the writable directory changed; caller holds mutex_
  bool openAt(const std::string& file);
  bool prepareAll();
  bool hasOurShape();
  void closeLocked();
  void moveAside(const std::string& file, const char* why);
  void openInMemory(const char* why);
  static void readRows(const std::string& file, Rows& out);
  void restoreRows(const Rows& rows);
  bool read(const char* key, Value& out);
  template <class Bind>
  void write(const char* key, Bind bind);
  void onError(int rc, const char* what);
  void beginLocked();
  bool endLocked();
  bool execLogged(const char* sql, const char* what);  // false, with a log line, when SQLite refuses

  mutable std::recursive_mutex mutex_;  // recursive: a Transaction holds it while its own thread sets
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
  std::string file_;       // the store.db in use
  std::string wantedDir_;  // the writable directory it was opened for
  std::atomic<uint64_t> writes_{0};
  std::function<void(const char*)> observer_;
  int txDepth_ = 0;        // open Transactions; the outermost owns the SQLite transaction
  bool txFailed_ = false;  // a set of the open group failed: it will be rolled back
};

}  // namespace eng
