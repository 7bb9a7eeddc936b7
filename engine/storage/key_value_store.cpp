#include "engine/storage/key_value_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/storage/atomic_file.h"
#include "engine/storage/move_aside.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// `value` has no declared type, so SQLite keeps each value exactly as bound (an
// integral float stays a float). Without a row id the rows live in the key's own
// index, so a write touches one page instead of two.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value) WITHOUT ROWID";

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a cached statement when a use of it ends, so it holds no lock between uses.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL rather than the empty text.
  return sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(statement, index, *i);
  // SQLite stores a NaN as NULL; loading reads NULL back as NaN.
  if (const auto* f = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *f);
  return BindText(statement, index, std::get<std::string>(value));
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

std::optional<StoredValue> ColumnValue(sqlite3_stmt* statement, int column, std::string_view type) {
  if (type == "int") {
    const sqlite3_int64 wide = sqlite3_column_int64(statement, column);
    return static_cast<std::int32_t>(std::clamp<sqlite3_int64>(
        wide, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  }
  if (type == "float") {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(statement, column));
  }
  if (type == "string") return ColumnText(statement, column);
  return std::nullopt;
}

bool SameValue(const StoredValue& a, const StoredValue& b) {
  if (a.index() != b.index()) return false;
  // Bitwise, so that NaN equals itself and 0 differs from -0.
  if (const auto* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Codes that mean the file is there but is not a store we can use, as opposed to
// a file we could not reach (permissions, full disk, locked by another process).
bool MeansUnreadableFile(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:  // e.g. a table of the same name laid out differently
      return true;
    default:
      return false;
  }
}

std::optional<std::string> TableSql(sqlite3* db, const std::string& table) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &raw,
                         nullptr) != SQLITE_OK) {
    return std::nullopt;
  }
  Statement statement(raw);
  BindText(raw, 1, table);
  if (sqlite3_step(raw) != SQLITE_ROW) return std::nullopt;
  return ColumnText(raw, 0);
}

// Renames an `entries` table whose layout is not ours to the first free
// "entries_set_aside_N" and says which in `note`.
int SetAsideForeignTable(sqlite3* db, std::string* note) {
  const std::optional<std::string> sql = TableSql(db, "entries");
  // SQLite keeps the statement as written, less its "IF NOT EXISTS".
  const std::string ours = "CREATE TABLE entries (" + std::string(std::strchr(kCreateTable, '(') + 1);
  if (!sql || *sql == ours) return SQLITE_OK;
  for (int n = 1;; ++n) {
    std::string name = "entries_set_aside_" + std::to_string(n);
    if (TableSql(db, name)) continue;
    const std::string rename = "ALTER TABLE entries RENAME TO " + name;
    const int code = sqlite3_exec(db, rename.c_str(), nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) *note = name;
    return code;
  }
}

// Copies the rows of the set-aside table that have our three columns and a
// type we know; the others stay only there.
int CopyReadableRows(sqlite3* db, const std::string& from) {
  const std::string copy = "INSERT OR IGNORE INTO entries (key, type, value) SELECT key, type, value FROM " + from +
                           " WHERE key IS NOT NULL AND type IN ('int', 'float', 'string')";
  const int code = sqlite3_exec(db, copy.c_str(), nullptr, nullptr, nullptr);
  // A table without those columns has nothing to carry over.
  return (code & 0xff) == SQLITE_ERROR ? SQLITE_OK : code;
}

}  // namespace

struct KeyValueStore::Statements {
  Statement upsert;
  Statement remove;
  Statement clear;
};

KeyValueStore::KeyValueStore(sqlite3* db, std::string path)
    : db_(db), statements_(std::make_unique<Statements>()), path_(std::move(path)) {}

KeyValueStore::~KeyValueStore() {
  statements_.reset();
  sqlite3_close(db_);
}

KeyValueStore::OpenResult KeyValueStore::Connect(const std::string& file, std::string path,
                                                 bool* unreadable) {
  *unreadable = false;
  sqlite3* raw = nullptr;
  const int open_code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const bool in_memory = path.empty();
  // Owns the connection from here on, also when opening failed.
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(raw, std::move(path)));
  auto failed = [&](std::string error, bool unreadable_file) {
    OpenResult result;
    result.error = std::move(error);
    *unreadable = unreadable_file;
    return result;
  };
  auto fail = [&](int code, const std::string& what) {
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) {
      return failed("the file is in use by another process", false);
    }
    return failed(what + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)), MeansUnreadableFile(code));
  };
  if (open_code != SQLITE_OK) return fail(open_code, "cannot open the file");
  sqlite3_extended_result_codes(raw, 1);
  // Until the file proves usable, closing must not fold the log into it or delete the
  // log: an unreadable file is kept exactly as found, log included.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(raw, "main") == 1) return failed("the file is read-only", false);
  if (!in_memory) {
    // One process owns the file: holding the lock for the whole session saves two
    // lock calls per write and keeps a second copy of the game from writing beside it.
    if (const int code = sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        code != SQLITE_OK) {
      return fail(code, "cannot set up the file");
    }
    // Write-ahead log: every commit is in the file's log at once (surviving a killed
    // process) without a disk flush per write; Save() checkpoints with a flush.
    sqlite3_stmt* raw_mode = nullptr;
    int code = sqlite3_prepare_v2(raw, "PRAGMA journal_mode = WAL", -1, &raw_mode, nullptr);
    Statement mode(raw_mode);
    if (code == SQLITE_OK) code = sqlite3_step(raw_mode);
    if (code != SQLITE_ROW) return fail(code, "cannot read the file");
    const bool wal = ColumnText(raw_mode, 0) == "wal";
    mode.reset();
    // Without a log (a file system that cannot share memory maps) each commit must flush.
    code = sqlite3_exec(raw, wal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL", nullptr,
                        nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, "cannot set up the file");
  }
  {
    sqlite3_stmt* raw_check = nullptr;
    int code = sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &raw_check, nullptr);
    Statement check(raw_check);
    if (code == SQLITE_OK) code = sqlite3_step(raw_check);
    if (code != SQLITE_ROW) return fail(code, "cannot read the file");
    const std::string verdict = ColumnText(raw_check, 0);
    if (verdict != "ok") return failed("the file is damaged: " + verdict, true);
  }
  // A table of another layout (another version's, a hand-made one) is kept
  // apart under another name; its rows that read as ours are carried over.
  std::string set_aside_note;
  if (const int code = SetAsideForeignTable(raw, &set_aside_note); code != SQLITE_OK) {
    return fail(code, "cannot set aside a table of another layout");
  }
  if (const int code = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr); code != SQLITE_OK) {
    return fail(code, "cannot create the table");
  }
  if (!set_aside_note.empty()) {
    if (const int code = CopyReadableRows(raw, set_aside_note); code != SQLITE_OK) {
      return fail(code, "cannot carry over the readable keys");
    }
  }
  if (!in_memory) {
    // A file that opens but refuses writes (a full disk, a read-only mount)
    // would lose every change of the session: find out now.
    if (const int code = sqlite3_exec(raw, "PRAGMA user_version = 0", nullptr, nullptr, nullptr); code != SQLITE_OK) {
      return fail(code, "cannot write the file");
    }
  }
  auto prepare = [&](const char* sql, Statement* out) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    out->reset(statement);
    return code;
  };
  Statements& statements = *store->statements_;
  for (const auto& [sql, out] : {
           std::pair{"INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)", &statements.upsert},
           std::pair{"DELETE FROM entries WHERE key = ?1", &statements.remove},
           std::pair{"DELETE FROM entries", &statements.clear},
       }) {
    if (const int code = prepare(sql, out); code != SQLITE_OK) return fail(code, "cannot use the table");
  }
  Statement load;
  if (const int code = prepare("SELECT key, type, value FROM entries", &load); code != SQLITE_OK) {
    return fail(code, "cannot use the table");
  }
  int code;
  while ((code = sqlite3_step(load.get())) == SQLITE_ROW) {
    std::string key = ColumnText(load.get(), 0);
    const std::string type = ColumnText(load.get(), 1);
    std::optional<StoredValue> value = ColumnValue(load.get(), 2, type);
    if (!value) return failed("the key \"" + key + "\" has the unknown type \"" + type + "\"", true);
    store->entries_.insert_or_assign(std::move(key), std::move(*value));
  }
  if (code != SQLITE_DONE) return fail(code, "cannot read the table");
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  OpenResult result;
  result.store = std::move(store);
  if (!set_aside_note.empty())
    result.warning = "the table had another layout; it is kept as \"" + set_aside_note +
                     "\" and the keys that could be read were carried over";
  return result;
}

KeyValueStore::OpenResult KeyValueStore::Open(const std::string& path) {
  auto described = [&](const std::string& what) { return "key-value store \"" + path + "\": " + what; };
  OpenResult result;
  if (path.empty()) {
    result.error = described("no file name given");
    return result;
  }
  const fs::path file(path);
  std::error_code ec;
  if (fs::is_directory(file, ec)) {
    result.error = described("it is a folder, not a file");
    return result;
  }
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
      result.error = described("cannot create its folder: " + ec.message());
      return result;
    }
  }
  // An absolute name, so that SQLite never reads a path such as ":memory:" as special.
  const fs::path absolute = fs::absolute(file, ec);
  const std::string sqlite_name = ec ? path : absolute.string();
  bool unreadable = false;
  result = Connect(sqlite_name, path, &unreadable);
  if (result.store) return result;
  if (!unreadable) {
    result.error = described(result.error);
    return result;
  }
  // Keep the unreadable file: whatever it holds may still be recovered by hand.
  const std::string reason = result.error;
  std::string move_error;
  const std::optional<std::string> moved = MoveFileAside(path, &move_error);
  if (!moved) {
    result.error = described("the file is unreadable (" + reason + ") and was left in place: " + move_error);
    return result;
  }
  result = Connect(sqlite_name, path, &unreadable);
  if (!result.store) {
    result.error = described("the unreadable file was moved to \"" + *moved +
                             "\", but a fresh store could not be started: " + result.error);
    return result;
  }
  result.warning = described("the file was unreadable (" + reason + "); it was moved to \"" + *moved +
                             "\" and a fresh, empty store was started");
  return result;
}

KeyValueStore::OpenResult KeyValueStore::OpenInMemory() {
  bool unreadable = false;
  return Connect(":memory:", "", &unreadable);
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const auto it = entries_.find(key);
  const auto* value = it == entries_.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
  if (!value && it != entries_.end()) NoteMistypedRead(it->first, StoredType::Int, it->second);
  return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const auto it = entries_.find(key);
  const auto* value = it == entries_.end() ? nullptr : std::get_if<float>(&it->second);
  if (!value && it != entries_.end()) NoteMistypedRead(it->first, StoredType::Float, it->second);
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = entries_.find(key);
  const auto* value = it == entries_.end() ? nullptr : std::get_if<std::string>(&it->second);
  if (!value && it != entries_.end()) NoteMistypedRead(it->first, StoredType::String, it->second);
  return value ? *value : std::string(fallback);
}

void KeyValueStore::NoteMistypedRead(const std::string& key, StoredType asked, const StoredValue& held) const {
  if (!mistyped_reads_.insert(key).second) return;  // once per key and run
  std::fprintf(stderr, "store: key \"%s\" holds a %s but was read as a %s; the reader's default is used\n",
               key.c_str(), std::string(StoredTypeName(StoredTypeOf(held))).c_str(),
               std::string(StoredTypeName(asked)).c_str());
}

bool KeyValueStore::SetInt(std::string_view key, std::int32_t value) { return Write(key, value); }
bool KeyValueStore::SetFloat(std::string_view key, float value) { return Write(key, value); }
bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, std::string(value));
}

const StoredValue* KeyValueStore::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

bool KeyValueStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

bool KeyValueStore::Write(std::string_view key, StoredValue value) {
  auto it = entries_.find(key);
  // Settings and counters are often written again unchanged; skip the file then.
  if (it != entries_.end() && !file_out_of_step_ && SameValue(it->second, value)) return true;
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  // The value stays readable even if the file refuses it; Save() tries again.
  if (WriteRow(it->first, it->second)) return true;
  file_out_of_step_ = true;
  return false;
}

bool KeyValueStore::WriteRow(std::string_view key, const StoredValue& value) {
  sqlite3_stmt* statement = statements_->upsert.get();
  StatementUse use(statement);
  int code = BindText(statement, 1, key);
  if (code == SQLITE_OK) code = BindText(statement, 2, StoredTypeName(StoredTypeOf(value)));
  if (code == SQLITE_OK) code = BindValue(statement, 3, value);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  return code == SQLITE_DONE || Fail("cannot write the key \"" + std::string(key) + "\"");
}

bool KeyValueStore::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end() && !file_out_of_step_) return true;
  if (it != entries_.end()) entries_.erase(it);
  sqlite3_stmt* statement = statements_->remove.get();
  StatementUse use(statement);
  int code = BindText(statement, 1, key);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  if (code == SQLITE_DONE) return true;
  file_out_of_step_ = true;
  return Fail("cannot delete the key \"" + std::string(key) + "\"");
}

bool KeyValueStore::DeleteAll() {
  entries_.clear();
  sqlite3_stmt* statement = statements_->clear.get();
  StatementUse use(statement);
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  file_out_of_step_ = true;
  return Fail("cannot delete the keys");
}

bool KeyValueStore::RewriteAllRows() {
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Fail("cannot start rewriting the keys");
  }
  bool written = false;
  {
    sqlite3_stmt* statement = statements_->clear.get();
    StatementUse use(statement);
    written = sqlite3_step(statement) == SQLITE_DONE || Fail("cannot rewrite the keys");
  }
  for (auto it = entries_.begin(); written && it != entries_.end(); ++it) {
    written = WriteRow(it->first, it->second);
  }
  if (written && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  if (written) Fail("cannot finish rewriting the keys");
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool KeyValueStore::Save() {
  if (file_out_of_step_) {
    if (!RewriteAllRows()) return false;
    file_out_of_step_ = false;
  }
  if (path_.empty()) return true;
  int log_frames = 0;
  int copied_frames = 0;
  // A full checkpoint flushes the log, copies it into the file and flushes the file.
  if (sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_FULL, &log_frames, &copied_frames) != SQLITE_OK) {
    return Fail("cannot save to disk");
  }
  if (log_frames != copied_frames) {
    Report("key-value store \"" + path_ + "\": cannot save to disk: the file is in use elsewhere");
    return false;
  }
  // Once per run: a file created by this run needs its folder entry on disk too.
  if (!folder_synced_) {
    const fs::path folder = fs::path(path_).parent_path();
    folder_synced_ = SyncFolder(folder.empty() ? "." : folder.string());
  }
  return true;
}

std::vector<StoredEntry> KeyValueStore::AllEntries() const {
  std::vector<StoredEntry> entries;
  entries.reserve(entries_.size());
  for (const auto& [key, value] : entries_) entries.push_back({key, value});
  return entries;
}

bool KeyValueStore::Fail(const std::string& what) {
  Report("key-value store \"" + (path_.empty() ? std::string(":memory:") : path_) + "\": " + what + ": " +
         sqlite3_errmsg(db_));
  return false;
}

void KeyValueStore::Report(std::string message) {
  last_error_ = std::move(message);
  ++failures_;
  if (on_failure_) on_failure_(last_error_);
}

}  // namespace eng
