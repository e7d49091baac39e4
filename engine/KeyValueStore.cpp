/*
 * Keeps typed values by key in one SQLite table, through one connection and three prepared
 * statements that are opened, replaced and closed together. The getters funnel into read() and the
 * setters into write(); both call ensureOpen() first, so the store opens on first use and reopens
 * when the writable directory changes. A result code that means corruption sends onError() through
 * the same salvage, move aside and reopen steps that openAt() uses at start. Getters, setters and
 * Transactions hold one recursive mutex, which the private helpers expect to be held already.
 * Nested Transactions share a depth count and a failure flag, and the outermost end turns these
 * into COMMIT or ROLLBACK.
 */
#include "engine/KeyValueStore.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include <sqlite3.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "store.db";

// Only Corrupt earns a second attempt in openAt(), on a new file; ReadOnly and Failed both end in
// memory with the file left in place.
enum class OpenResult { Ok, Corrupt, ReadOnly, Failed };

bool isCorruption(int rc) {
  // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Strict number parsing for text found where a number was asked for: the whole text must be the number.
bool parseInt64(const std::string& s, int64_t& out) {
  // An empty text would otherwise pass as 0, since strtoll stops at its start, which is also its
  // end.
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // errno catches overflow; comparing end with the string's size refuses "12x" and also a text
  // with a NUL inside.
  if (errno != 0 || end != s.c_str() + s.size()) return false;
  out = v;
  return true;
}

// A file name as an SQLite URI path.
std::string uriPath(const std::string& file) {
  std::string out;
  for (char c : file) {
    // In a URI, ? starts the query, # the fragment and % an escape; left as it is, a folder named
    // "a#b" would cut the path off after "a".
    if (c == '%')
      out += "%25";
    else if (c == '?')
      out += "%3f";
    else if (c == '#')
      out += "%23";
    else
      out += c;
  }
  return out;
}

bool parseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // "1e999" overflows and is refused through ERANGE, while strtod takes "inf" and "nan" as
  // numbers, so these are accepted.
  if (errno == ERANGE || end != s.c_str() + s.size()) return false;
  out = v;
  return true;
}

}  // namespace

KeyValueStore* KeyValueStore::getInstance() {
  static KeyValueStore instance;
  return &instance;
}

KeyValueStore::~KeyValueStore() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  closeLocked();
}

void KeyValueStore::close() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  closeLocked();
}

std::string KeyValueStore::path() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // In the memory fallback this is ":memory:", the name openInMemory() puts into file_.
  return db_ ? file_ : std::string();
}

// Also cleans up after a half-finished open, so the connection and any statement may still be
// null. txDepth_ stays as it is: the Transaction objects still alive go on counting down to the
// outermost end, which then finds txFailed_ set.
void KeyValueStore::closeLocked() {
  // Closing drops an open transaction: its group cannot be saved any more.
  if (txDepth_ > 0 && db_) txFailed_ = true;
  for (sqlite3_stmt** s : {&get_, &set_, &del_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  file_.clear();
  wantedDir_.clear();
}

bool KeyValueStore::ensureOpen() {
  std::string dir = FileUtils::getInstance()->getWritablePath();
  if (db_ && dir == wantedDir_) return true;
  closeLocked();
  // The name is appended as it is, so the writable path has to end in a separator. The result is
  // ignored because the memory fallback also returns false; db_ tells whether there is a usable
  // store.
  openAt(dir + kFileName);  // falls back to memory when the file cannot be used
  // Set after openAt(), whose closeLocked() calls clear it. A store in memory is remembered the
  // same way, so the file is not tried again on every call while the directory stays the same.
  wantedDir_ = dir;
  return db_ != nullptr;
}

KeyValueStore::Rows::~Rows() {
  // The values are copies from sqlite3_value_dup(), owned by this object; Rows cannot be copied,
  // so none is freed twice.
  for (auto& row : rows) sqlite3_value_free(row.second);
}

bool KeyValueStore::openAt(const std::string& file) {
  // Tries the file; a damaged one is moved aside once and replaced by a fresh store holding what still read of
  // it. A file that cannot be written (a read-only file or folder, a lock held elsewhere) is left untouched: its
  // values are shown from memory for this run.
  Rows kept;
  // The second attempt runs only after the first found damage. Its kept rows come from the first,
  // so they survive whichever way the second one ends.
  for (int attempt = 0; attempt < 2; ++attempt) {
    OpenResult result = OpenResult::Ok;
    const char* step = "open";
    const char* damage = "unreadable";
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may open a write-protected file read-only even when asked for read and write, so
    // success alone does not prove that sets will work.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
      result = OpenResult::ReadOnly;
    } else if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db_, 1);
      // A lock held elsewhere is waited for up to two seconds; after that the failing step reports
      // busy, which counts as Failed and not as damage.
      sqlite3_busy_timeout(db_, 2000);
      char* err = nullptr;
      // One game process owns its store: holding the lock spares every get the file-lock system calls, and
      // with the lock held before WAL is entered the log index lives in memory rather than in a -shm file.
      step = "locking mode";
      rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, &err);
      if (rc == SQLITE_OK) {
        step = "journal mode";
        rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, &err);
      }
      if (rc == SQLITE_OK) {
        step = "synchronous";
        // In WAL mode FULL syncs the log at each commit; with NORMAL a power cut could undo the
        // latest commits.
        rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, &err);
      }
      if (rc == SQLITE_OK) {
        step = "integrity check";
        std::string verdict;
        rc = sqlite3_exec(
            db_, "PRAGMA quick_check",
            [](void* out, int, char** cols, char**) {
              auto* v = static_cast<std::string*>(out);
              // Keeps the first row only: it is "ok" for a sound file and otherwise the first
              // problem found.
              if (v->empty() && cols[0]) *v = cols[0];
              return 0;
            },
            &verdict, &err);
        // Damage comes back as result rows while rc is still SQLITE_OK, so the verdict has to be
        // tested apart from rc.
        if (rc == SQLITE_OK && verdict != "ok") {
          log("KeyValueStore: integrity check of %s failed: %s", file.c_str(), verdict.c_str());
          result = OpenResult::Corrupt;
        }
      }
      if (rc == SQLITE_OK && result == OpenResult::Ok) {
        step = "schema";
        // The value column has no declared type, so each value keeps the storage class it was
        // bound with. read() relies on that to tell the integer 1 from the text "1".
        rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                          nullptr, nullptr, &err);
        // A "kv" of another shape (other columns, a view) would fail every set, on every launch.
        if (rc == SQLITE_OK && !hasOurShape()) {
          log("KeyValueStore: %s holds a \"kv\" of another shape", file.c_str());
          result = OpenResult::Corrupt;
          damage = "of another shape";
        }
      }
      if (rc != SQLITE_OK) {
        log("KeyValueStore: %s of %s failed: %s", step, file.c_str(), err ? err : sqlite3_errstr(rc));
        result = isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
      }
      sqlite3_free(err);
      // Prepared only after the shape is known to be right, since the statements name both
      // columns.
      if (result == OpenResult::Ok && !prepareAll()) result = OpenResult::Failed;
    } else {
      log("KeyValueStore: cannot open %s: %s", file.c_str(), sqlite3_errstr(rc));
      // A file that exists but cannot be opened is unreadable: treat it as damaged.
      result = exists(file) ? OpenResult::Corrupt : OpenResult::Failed;
    }
    if (result == OpenResult::Ok) {
      file_ = file;
      // Does nothing on a first attempt that succeeds, as kept is still empty; it needs set_,
      // which prepareAll() has just made.
      restoreRows(kept);
      return true;
    }
    // A failed open can still leave a handle in db_, so it is closed for every result but Ok. This
    // also gives up the exclusive lock before readRows() opens the same file on a connection of
    // its own.
    closeLocked();
    if (result == OpenResult::Corrupt && attempt == 0) {
      // Read before the move, while the database still has its log beside it under the matching
      // name.
      readRows(file, kept);
      moveAside(file, damage);
      continue;
    }
    if (attempt == 0 && exists(file)) {
      // Readable but not writable: the player still sees their progress.
      readRows(file, kept);
      openInMemory("it cannot be written");
      restoreRows(kept);
      return false;
    }
    break;
  }
  // Reached when there is no file to read, with kept empty, or when the second attempt fails too,
  // for example because the damaged file could not be moved; kept then holds what the first
  // attempt saved.
  openInMemory("it cannot be created");
  restoreRows(kept);
  return false;
}

bool KeyValueStore::hasOurShape() {
  sqlite3_stmt* st = nullptr;
  bool table = false;
  if (sqlite3_prepare_v2(db_, "SELECT type FROM sqlite_master WHERE name = 'kv'", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* type = sqlite3_column_text(st, 0);
    table = type && std::strcmp(reinterpret_cast<const char*>(type), "table") == 0;
  }
  sqlite3_finalize(st);
  if (!table) return false;
  // Exactly (key primary key, value).
  std::vector<std::pair<std::string, int>> columns;
  // The first statement is finalized by now, so st can be reused; a failed prepare sets it to
  // null, which sqlite3_finalize() accepts.
  if (sqlite3_prepare_v2(db_, "PRAGMA table_info(kv)", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* name = sqlite3_column_text(st, 1);
      // In table_info, column 1 is the name and column 5 the 1-based place in the primary key, 0
      // for none. A key made of both columns would give 1 and 2 and be refused below.
      columns.emplace_back(name ? reinterpret_cast<const char*>(name) : "", sqlite3_column_int(st, 5));
    }
  }
  sqlite3_finalize(st);
  return columns == std::vector<std::pair<std::string, int>>{{"key", 1}, {"value", 0}};
}

void KeyValueStore::readRows(const std::string& file, Rows& out) {
  if (!exists(file)) return;
  // In key order and then backwards: a damaged page stops a scan, and the second one reads what lies beyond it.
  // A file in a folder that cannot be written may only open as immutable (no lock, no log of its own).
  std::set<std::string> seen;
  for (const char* mode : {"?mode=ro", "?immutable=1"}) {
    sqlite3* src = nullptr;
    bool readable = false;
    const std::string uri = "file:" + uriPath(file) + mode;
    if (sqlite3_open_v2(uri.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
      // Set before the first read, this lets SQLite read a WAL database without a shared-memory
      // file.
      sqlite3_exec(src, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
      for (const char* sql :
           {"SELECT key, value FROM kv ORDER BY key", "SELECT key, value FROM kv ORDER BY key DESC"}) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(src, sql, -1, &st, nullptr) != SQLITE_OK) break;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
          readable = true;
          // A NULL value reads as absent anyway, so it is not carried over.
          if (sqlite3_column_type(st, 0) != SQLITE_TEXT || sqlite3_column_type(st, 1) == SQLITE_NULL) continue;
          std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                          static_cast<size_t>(sqlite3_column_bytes(st, 0)));
          // The backward scan meets the same keys again. With keys a, b, c, d and damage at c, the
          // first scan yields a and b, and the second adds d before it stops.
          if (!seen.insert(key).second) continue;
          // A column value is valid only until the next step, hence the copy, which out now owns;
          // when memory runs out the copy is null and the row is left out.
          if (sqlite3_value* v = sqlite3_value_dup(sqlite3_column_value(st, 1))) out.rows.emplace_back(key, v);
        }
        // An empty table that was scanned to its end counts as readable too, so the immutable mode
        // is not tried for it.
        readable = readable || rc == SQLITE_DONE;
        sqlite3_finalize(st);
      }
    }
    sqlite3_close_v2(src);
    if (readable) break;
  }
}

void KeyValueStore::restoreRows(const Rows& kept) {
  if (kept.rows.empty() || !db_) return;
  size_t restored = 0;
  // One transaction for all rows means one commit instead of one per row.
  sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
  for (const auto& [key, value] : kept.rows) {
    sqlite3_bind_text(set_, 1, key.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_value(set_, 2, value);
    // Adds 1 for a stored row and 0 for a refused one; a refused row does not stop the others.
    restored += sqlite3_step(set_) == SQLITE_DONE;
    sqlite3_reset(set_);
    sqlite3_clear_bindings(set_);
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    restored = 0;
  }
  log("KeyValueStore: kept %zu value%s that still read", restored, restored == 1 ? "" : "s");
}

bool KeyValueStore::prepareAll() {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {
      {&get_, "SELECT value FROM kv WHERE key = ?1"},
      {&set_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&del_, "DELETE FROM kv WHERE key = ?1"},
  };
  for (auto& s : statements) {
    // The persistent flag tells SQLite that the statement will be kept for long. If one prepare
    // fails, those already made stay in their members until the caller's closeLocked() finalizes
    // them.
    int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) {
      log("KeyValueStore: cannot prepare \"%s\": %s", s.sql, sqlite3_errmsg(db_));
      return false;
    }
  }
  return true;
}

void KeyValueStore::openInMemory(const char* why) {
  log("KeyValueStore: the store file is not used because %s; keeping values in memory only for this run, nothing "
      "will be saved",
      why);
  if (sqlite3_open(":memory:", &db_) == SQLITE_OK &&
      sqlite3_exec(db_, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr, nullptr,
                   nullptr) == SQLITE_OK &&
      prepareAll()) {
    // The name doubles as a marker: onError() sees it and does not try to salvage or move a file.
    file_ = ":memory:";
    return;
  }
  // Not even memory worked: db_ is null again, so getters return their defaults and sets are not
  // carried out.
  closeLocked();
}

void KeyValueStore::moveAside(const std::string& file, const char* why) {
  std::string target;
  // Takes the first free number, so earlier damaged files are kept: with "store.db.corrupt-1"
  // present, the next one becomes "store.db.corrupt-2".
  for (int n = 1;; ++n) {
    target = file + ".corrupt-" + std::to_string(n);
    if (!exists(target)) break;
  }
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    log("KeyValueStore: %s is %s but cannot be moved aside: %s", file.c_str(), why, ec.message().c_str());
    return;
  }
  // The log belongs with the file it was written for; the shared-memory index is rebuilt from it.
  if (exists(file + "-wal")) fs::rename(file + "-wal", target + "-wal", ec);
  fs::remove(file + "-shm", ec);
  log("KeyValueStore: %s is %s; moved it to %s and started a fresh store", file.c_str(), why, target.c_str());
}

void KeyValueStore::onError(int rc, const char* what) {
  log("KeyValueStore: %s failed in %s: %s", what, file_.c_str(), sqlite3_errstr(rc));
  if (!isCorruption(rc) || file_ == ":memory:") return;
  // Copied because closeLocked() clears both members. The directory is put back at the end, or the
  // next ensureOpen() would take it for changed and reopen the store.
  std::string file = file_;
  std::string dir = wantedDir_;
  closeLocked();
  Rows kept;
  readRows(file, kept);
  moveAside(file, "damaged");
  openAt(file);
  restoreRows(kept);
  wantedDir_ = dir;
}

bool KeyValueStore::read(const char* key, Value& out) {
  out = Value();
  if (!key) {
    log("KeyValueStore: get with a null key");
    return false;
  }
  if (!ensureOpen()) return false;
  // SQLITE_STATIC makes no copy, so key has to stay valid until the bindings are cleared below.
  sqlite3_bind_text(get_, 1, key, -1, SQLITE_STATIC);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    int type = sqlite3_column_type(get_, 0);
    if (type == SQLITE_INTEGER) {
      out.type = type;
      out.i = sqlite3_column_int64(get_, 0);
    } else if (type == SQLITE_FLOAT) {
      out.type = type;
      out.d = sqlite3_column_double(get_, 0);
    } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
      out.type = SQLITE_TEXT;
      const void* p =
          type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(get_, 0)) : sqlite3_column_blob(get_, 0);
      int n = sqlite3_column_bytes(get_, 0);
      // Copied by length, so NUL bytes inside survive. An empty blob has a null pointer and stays
      // an empty but present text.
      if (p) out.text.assign(static_cast<const char*>(p), static_cast<size_t>(n));
    }
    // A NULL (a NaN written as a double) reads as absent.
  } else if (rc != SQLITE_DONE) {
    // The statement is done with before onError(), which may finalize it and put a new one, or
    // null, in get_.
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    onError(rc, "get");
    return false;
  }
  sqlite3_reset(get_);
  sqlite3_clear_bindings(get_);
  return out.type != 0;
}

// bind fills parameter 2 with the typed value; key, step, cleanup and error handling are the same
// for every setter. Whatever bind points to must outlive this call, as the bindings are cleared
// before it returns.
template <class Bind>
void KeyValueStore::write(const char* key, Bind bind) {
  if (!key) {
    log("KeyValueStore: set with a null key");
    if (txDepth_ > 0) txFailed_ = true;
    return;
  }
  // A failed group may have been rolled back by SQLite already; a later set must not be saved on its own.
  if (txDepth_ > 0 && txFailed_) {
    log("KeyValueStore: set of \"%s\" dropped: its transaction has failed", key);
    return;
  }
  if (!ensureOpen()) return;
  sqlite3_bind_text(set_, 1, key, -1, SQLITE_STATIC);
  bind(set_);
  // Outside a Transaction this one statement is its own transaction, durable when step returns.
  int rc = sqlite3_step(set_);
  sqlite3_reset(set_);
  sqlite3_clear_bindings(set_);
  if (rc == SQLITE_DONE) {
    // Counts statements carried out, so sets in a group that is rolled back later stay counted.
    writes_.fetch_add(1, std::memory_order_relaxed);
    if (observer_) observer_(key);
  } else {
    if (txDepth_ > 0) txFailed_ = true;
    onError(rc, "set");
  }
}

void KeyValueStore::beginLocked() {
  // The depth goes up even when the begin fails, so that every beginLocked() is matched by one
  // endLocked().
  if (txDepth_++ > 0) return;
  txFailed_ = false;
  if (!ensureOpen()) {
    txFailed_ = true;
    return;
  }
  // IMMEDIATE asks for the write lock now, so a refusal fails the group before its first set.
  if (!execLogged("BEGIN IMMEDIATE", "beginning a transaction")) txFailed_ = true;
}

bool KeyValueStore::execLogged(const char* sql, const char* what) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) log("KeyValueStore: %s in %s failed: %s", what, file_.c_str(), err ? err : sqlite3_errstr(rc));
  sqlite3_free(err);
  return rc == SQLITE_OK;
}

bool KeyValueStore::endLocked() {
  if (txDepth_ <= 0) return false;
  // An inner end only reports how the group stands; a later failure can still undo it.
  if (--txDepth_ > 0) return !txFailed_;
  bool ok = !txFailed_;
  txFailed_ = false;
  // Autocommit is off exactly while a transaction is open, which shows whether SQLite has already
  // rolled back on its own after an error.
  const bool open = db_ && !sqlite3_get_autocommit(db_);
  if (ok && open) {
    ok = execLogged("COMMIT", "commit");
  } else if (ok) {
    ok = db_ != nullptr;  // nothing was begun: the store could not be opened
  }
  if (!ok) {
    // A COMMIT that fails can leave the transaction open, and the next BEGIN would then be
    // refused.
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    log("KeyValueStore: a transaction was rolled back; none of its sets is saved");
  }
  return ok;
}

KeyValueStore::Transaction::Transaction(KeyValueStore* store) : store_(store) {
  // Held until commit() unlocks it, so a Transaction must end on the thread that made it.
  store_->mutex_.lock();
  store_->beginLocked();
}

KeyValueStore::Transaction::~Transaction() {
  if (open_) commit();
}

bool KeyValueStore::Transaction::commit() {
  if (!open_) return false;
  // Cleared first, so that the destructor or a second commit() neither lowers the depth nor
  // unlocks again.
  open_ = false;
  bool ok = store_->endLocked();
  store_->mutex_.unlock();
  return ok;
}

bool KeyValueStore::transaction(const std::function<void()>& fn) {
  Transaction t(this);
  if (fn) fn();
  return t.commit();
}

bool KeyValueStore::getBoolForKey(const char* key, bool def) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Value v;
  if (!read(key, v)) return def;
  if (v.type == SQLITE_INTEGER) return v.i != 0;
  if (v.type == SQLITE_FLOAT) return v.d != 0;
  if (v.text == "true" || v.text == "1") return true;
  if (v.text == "false" || v.text == "0") return false;
  log("KeyValueStore: \"%s\" holds \"%s\", not a boolean; using the default", key, v.text.c_str());
  return def;
}

int KeyValueStore::getIntegerForKey(const char* key, int def) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Value v;
  if (!read(key, v)) return def;
  int64_t n = 0;
  bool ok = false;
  if (v.type == SQLITE_INTEGER) {
    n = v.i;
    ok = true;
  } else if (v.type == SQLITE_FLOAT) {
    // Only whole numbers pass: 3.0 gives 3, 3.5 the default. The bound of 1e18 lies below the
    // int64 limit of about 9.2e18, so the cast is defined.
    ok = std::isfinite(v.d) && v.d == std::trunc(v.d) && std::fabs(v.d) < 1e18;
    n = ok ? static_cast<int64_t>(v.d) : 0;
  } else {
    ok = parseInt64(v.text, n);
  }
  // An out-of-range value such as 2147483648 gives the default instead of wrapping to a negative
  // number.
  if (!ok || n < INT_MIN || n > INT_MAX) {
    log("KeyValueStore: \"%s\" does not hold a 32-bit integer; using the default", key);
    return def;
  }
  return static_cast<int>(n);
}

double KeyValueStore::getDoubleForKey(const char* key, double def) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Value v;
  if (!read(key, v)) return def;
  if (v.type == SQLITE_INTEGER) return static_cast<double>(v.i);
  if (v.type == SQLITE_FLOAT) return v.d;
  double d = 0;
  if (parseDouble(v.text, d)) return d;
  log("KeyValueStore: \"%s\" holds \"%s\", not a number; using the default", key, v.text.c_str());
  return def;
}

float KeyValueStore::getFloatForKey(const char* key, float def) {
  double d = getDoubleForKey(key, static_cast<double>(def));
  return static_cast<float>(d);
}

std::string KeyValueStore::getStringForKey(const char* key, const std::string& def) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Value v;
  if (!read(key, v)) return def;
  if (v.type == SQLITE_TEXT) return v.text;
  if (v.type == SQLITE_INTEGER) return std::to_string(v.i);
  char buf[32];
  // 17 significant digits bring back the same double when parsed, so 0.1 reads as
  // "0.10000000000000001". The longest result has 24 characters and fits the buffer.
  std::snprintf(buf, sizeof buf, "%.17g", v.d);
  return buf;
}

void KeyValueStore::setBoolForKey(const char* key, bool value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  write(key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value ? 1 : 0); });
}

void KeyValueStore::setIntegerForKey(const char* key, int value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  write(key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

void KeyValueStore::setFloatForKey(const char* key, float value) {
  // Kept as a double: every float converts to a double and back exactly.
  setDoubleForKey(key, static_cast<double>(value));
}

void KeyValueStore::setDoubleForKey(const char* key, double value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  write(key, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); });
}

void KeyValueStore::setStringForKey(const char* key, const std::string& value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  write(key, [&value](sqlite3_stmt* s) {
    // Bound with its length, so NUL bytes inside are stored too; value is not copied, and write()
    // is finished with it before returning.
    sqlite3_bind_text64(s, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  });
}

bool KeyValueStore::hasKey(const char* key) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Value v;
  return read(key, v);
}

void KeyValueStore::deleteValueForKey(const char* key) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (!key) {
    log("KeyValueStore: delete with a null key");
    if (txDepth_ > 0) txFailed_ = true;
    return;
  }
  if (txDepth_ > 0 && txFailed_) {
    log("KeyValueStore: delete of \"%s\" dropped: its transaction has failed", key);
    return;
  }
  if (!ensureOpen()) return;
  sqlite3_bind_text(del_, 1, key, -1, SQLITE_STATIC);
  int rc = sqlite3_step(del_);
  sqlite3_reset(del_);
  sqlite3_clear_bindings(del_);
  // Deleting a key that is not there also ends in SQLITE_DONE, so it is counted and observed as
  // well.
  if (rc == SQLITE_DONE) {
    writes_.fetch_add(1, std::memory_order_relaxed);
    if (observer_) observer_(key);
  } else {
    if (txDepth_ > 0) txFailed_ = true;
    onError(rc, "delete");
  }
}

}  // namespace eng
