#pragma once
// The persistent key-value store: int, float and string values under string keys,
// kept in one SQLite file.
//
// Every write reaches the file at once, so a write the game never saved survives the
// process being killed; Save() is the point that also survives a power loss. Reads are
// served from an in-memory copy of the table loaded at open, so they never touch the disk.
// One process, one thread: the store locks its file for as long as it is open.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class KeyValueStore {
 public:
  /// What Open and OpenInMemory hand back.
  struct OpenResult {
    std::unique_ptr<KeyValueStore> store;  ///< Null when the store could not be opened.
    std::string error;    ///< Why `store` is null.
    /// Set when the store opened but something had to be repaired first, e.g. an
    /// unreadable file was moved aside; the caller should log it.
    std::string warning;
  };

  /// Opens the store at `path`, creating the file and its folder when missing.
  /// A file that is not a readable store is never overwritten: it is moved aside to
  /// `<path>.corrupt-<n>` (with its write-ahead log, if any), a fresh store is started
  /// and `warning` says where the old file went. A table of another layout is kept in
  /// the file under another name, its readable rows carried over (`warning` says so).
  /// A file that opens but cannot be written gives an `error`. A path that cannot be reached (a
  /// folder, a read-only file, a file another process has open) gives an `error`.
  static OpenResult Open(const std::string& path);

  /// A store that lives only in memory, for tests; Save() has nothing to make durable.
  static OpenResult OpenInMemory();

  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  /// Closes the file; SQLite folds the write-ahead log into it on the way.
  ~KeyValueStore();

  /// The value of `key`, or `fallback` when the key is absent or holds another type.
  /// A read through another type than the key holds is logged, once per key.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// Stores `value` under `key`, replacing whatever the key held, of any type.
  /// The value reads back at once. Returns false when it could not be written to the
  /// file (LastError() says why); it is then written again by the next Save().
  bool SetInt(std::string_view key, std::int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  /// The value of `key` of whatever type, or nullptr; valid until the next write.
  const StoredValue* Find(std::string_view key) const;

  /// Whether `key` holds a value of any type.
  bool HasKey(std::string_view key) const;

  /// Removes one key, or every key. Same failure rules as the setters.
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  /// The durability point: makes every write so far survive a power loss, and writes
  /// again whatever an earlier failure left unwritten. Returns false if that failed.
  bool Save();

  /// Every key with its value, ordered by key; for state dumps.
  std::vector<StoredEntry> AllEntries() const;

  /// The message of the last failed operation; empty if none failed yet.
  const std::string& LastError() const { return last_error_; }
  /// How many operations failed so far.
  int FailureCount() const { return failures_; }
  /// Whether a failed write left the file behind what reads back (Save() retries).
  bool HasUnwrittenChanges() const { return file_out_of_step_; }
  /// Called with the message of every failed write, delete or save, so the app
  /// can tell the player; callers of the setters need not check each result.
  void SetFailureListener(std::function<void(const std::string&)> listener) { on_failure_ = std::move(listener); }

  /// The file behind the store; empty for an in-memory store.
  const std::string& Path() const { return path_; }

 private:
  struct Statements;
  KeyValueStore(sqlite3* db, std::string path);
  /// Opens `file` (a file name or ":memory:") and loads it; `unreadable` tells a file
  /// that is not a usable store apart from one that could not be reached at all.
  static OpenResult Connect(const std::string& file, std::string path, bool* unreadable);
  bool Write(std::string_view key, StoredValue value);
  bool WriteRow(std::string_view key, const StoredValue& value);
  bool RewriteAllRows();
  bool Fail(const std::string& what);
  void Report(std::string message);
  void NoteMistypedRead(const std::string& key, StoredType asked, const StoredValue& held) const;

  sqlite3* db_;
  std::unique_ptr<Statements> statements_;
  std::string path_;
  std::map<std::string, StoredValue, std::less<>> entries_;
  bool file_out_of_step_ = false;  // a write failed: the file lags behind `entries_`
  bool folder_synced_ = false;
  std::string last_error_;
  int failures_ = 0;
  std::function<void(const std::string&)> on_failure_;
  mutable std::set<std::string, std::less<>> mistyped_reads_;
};

}  // namespace eng
