/*
 * Checks the key-value store through real files on disk, mostly by writing, closing or killing the
 * process, then opening the same path again and comparing what comes back. Wrong-type reads and
 * store separation are checked on stores in memory. Crashes and full disks are played out in a
 * forked child, which reports the step it stopped at through its exit code, and the parent then
 * opens the file the child left. Damaged files and tables of another layout must be set aside
 * under a new name, never dropped.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <limits>

#include <sqlite3.h>

#include "engine/storage/atomic_file.h"
#include "storage_temp_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
 protected:
  // Declared before path_, which is built from it.
  storage_test::TempFolder folder_;
  // Nested, so every test also checks that a missing folder is created.
  std::string path_ = folder_ / "saves/player/prefs.db";

  // For opens that should go without a warning. Tests that expect one call KeyValueStore::Open
  // themselves. The checks here do not stop the test, so callers must still test the pointer
  // before using it.
  std::unique_ptr<KeyValueStore> OpenStore() {
    KeyValueStore::OpenResult opened = KeyValueStore::Open(path_);
    EXPECT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.warning, "");
    return std::move(opened.store);
  }
};

// Reads `key` back through the getter of `like`'s type.
StoredValue ReadAs(const KeyValueStore& store, const std::string& key, const StoredValue& like) {
  // The fallbacks are values that no test entry uses, so a failed read cannot pass for a match.
  switch (StoredTypeOf(like)) {
    case StoredType::Int: return store.GetInt(key, -99);
    case StoredType::Float: return store.GetFloat(key, -99.0f);
    case StoredType::String: return store.GetString(key, "<fallback>");
  }
  return {};
}

// Floats compare by their bits, so NaN and -0 count too.
bool SameBits(const StoredValue& a, const StoredValue& b) {
  // Has to come first, since std::get<float> throws when b holds another type.
  if (a.index() != b.index()) return false;
  // With == a NaN would differ from itself, and -0 would equal 0.
  if (const auto* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

TEST_F(KeyValueStoreTest, EveryTypeReadsBackBeforeAndAfterReopening) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const std::vector<StoredEntry> cases = {
      {"COIN", std::int32_t{500}},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"scrensize", 1.78f},
      {"TimeFlyingNumber", 4.0f},  // integral, must stay a float
      {"float min", std::numeric_limits<float>::denorm_min()},
      {"float max", std::numeric_limits<float>::max()},
      {"minus zero", -0.0f},
      {"infinity", -std::numeric_limits<float>::infinity()},
      {"nan", kNaN},
      {"empty text", std::string()},
      {"PlayerName", std::string("Türkçe 中文 العربية")},
      {"text with nul", std::string("a\0b", 3)},
      {"long text", std::string(200000, 'x')},
      // Keys are data, never SQL.
      {"", std::int32_t{7}},
      {"x'); DROP TABLE entries; --", std::string("still here")},
      {std::string("k\0ey", 4), 0.5f},
  };
  auto store = OpenStore();
  ASSERT_TRUE(store);
  for (const StoredEntry& entry : cases) {
    // The visit picks the setter that matches the type held, so an int goes through SetInt and is
    // never converted to a float on the way.
    EXPECT_TRUE(std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int32_t>) return store->SetInt(entry.key, v);
          else if constexpr (std::is_same_v<T, float>) return store->SetFloat(entry.key, v);
          else return store->SetString(entry.key, v);
        },
        entry.value));
  }
  // The first round reads from the store that did the writing, the second from one opened anew on
  // the same file.
  for (const char* when : {"in the session that wrote them", "after reopening"}) {
    SCOPED_TRACE(when);
    for (const StoredEntry& entry : cases) {
      EXPECT_TRUE(SameBits(ReadAs(*store, entry.key, entry.value), entry.value))
          << "key \"" << entry.key << "\" expected " << entry.ValueText();
    }
    // An equal count shows that no two keys were merged, such as the empty key or the one with a
    // zero byte inside.
    EXPECT_EQ(store->AllEntries().size(), cases.size());
    // Closes the old store first. Assigning alone would open the second while the first still had
    // the file open.
    store.reset();
    store = OpenStore();
    ASSERT_TRUE(store);
  }
}

TEST_F(KeyValueStoreTest, ReadThroughAnotherTypeGivesTheCallersFallback) {
  auto opened = KeyValueStore::OpenInMemory();
  ASSERT_TRUE(opened.store) << opened.error;
  KeyValueStore& store = *opened.store;
  store.SetInt("COIN", 500);
  store.SetFloat("scrensize", 1.5f);
  store.SetString("PlayerName", "Bob");

  // Numbers are not converted between types: 500 read as a float gives the fallback, not 500.0.
  EXPECT_EQ(store.GetFloat("COIN", 2.5f), 2.5f);
  EXPECT_EQ(store.GetFloat("COIN"), 0.0f);
  EXPECT_EQ(store.GetString("COIN", "fallback"), "fallback");
  EXPECT_EQ(store.GetInt("scrensize", -7), -7);
  EXPECT_EQ(store.GetString("scrensize", "fallback"), "fallback");
  EXPECT_EQ(store.GetInt("PlayerName", -7), -7);
  EXPECT_EQ(store.GetFloat("PlayerName", 2.5f), 2.5f);
  // A wrong-type read leaves the value alone.
  EXPECT_EQ(store.GetInt("COIN"), 500);

  // Absent keys read as 0, 0 and the empty text unless the caller says otherwise.
  EXPECT_EQ(store.GetInt("FIRSTTIME"), 0);
  EXPECT_EQ(store.GetFloat("AirTime"), 0.0f);
  EXPECT_EQ(store.GetString("_timer"), "");
  EXPECT_EQ(store.GetInt("Sound", 1), 1);
}

TEST_F(KeyValueStoreTest, ReadThroughAnotherTypeIsLoggedOncePerKey) {
  auto opened = KeyValueStore::OpenInMemory();
  ASSERT_TRUE(opened.store) << opened.error;
  KeyValueStore& store = *opened.store;
  store.SetInt("COIN", 500);
  store.SetFloat("scrensize", 1.5f);

  testing::internal::CaptureStderr();
  store.GetFloat("COIN", 0);
  store.GetFloat("COIN", 0);
  store.GetString("COIN");
  store.GetInt("scrensize");
  store.GetInt("COIN");      // the right type: nothing to say
  store.GetInt("absent", 1);  // absent: nothing to say
  const std::string log = testing::internal::GetCapturedStderr();

  EXPECT_NE(log.find("\"COIN\" holds a int but was read as a float"), std::string::npos) << log;
  EXPECT_NE(log.find("\"scrensize\" holds a float but was read as a int"), std::string::npos) << log;
  // COIN was read wrongly three times, as a float twice and as a text once, yet it has one line.
  // The other line is for scrensize.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

TEST_F(KeyValueStoreTest, WriteOfAnotherTypeReplacesTheKey) {
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("numOpen", 3);
    store->SetString("numOpen", "three");
  }
  auto store = OpenStore();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("numOpen", -1), -1);
  EXPECT_EQ(store->GetString("numOpen"), "three");
  // One entry only: the text took the int's place and does not sit beside it.
  const std::vector<StoredEntry> expected = {{"numOpen", std::string("three")}};
  EXPECT_EQ(store->AllEntries(), expected);
}

TEST_F(KeyValueStoreTest, DeletedKeysStayDeletedAfterReopening) {
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("a", 1);
    store->SetString("b", "");  // an empty text is still a value
    store->SetFloat("c", 3.0f);
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_TRUE(store->DeleteKey("a"));
    // Deleting a key that is not there counts as success, since it is absent afterwards either
    // way.
    EXPECT_TRUE(store->DeleteKey("never written"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
  }
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("c"));
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->AllEntries().empty());
  }
  auto store = OpenStore();
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->AllEntries().empty());
}

TEST_F(KeyValueStoreTest, UnsavedWritesSurviveAKilledProcess) {
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("COIN", 10);
    store->SetInt("isItem", 4);
    ASSERT_TRUE(store->Save());
  }
  // The store above is closed by now. An open SQLite connection must not be carried across a fork,
  // so the child opens its own.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // No Save, no close: the process dies with the store open.
    KeyValueStore::OpenResult opened = KeyValueStore::Open(path_);
    // _exit leaves at once, without running destructors or the test framework's own exit code in
    // the copied process. Each number marks one step.
    if (!opened.store) _exit(2);
    KeyValueStore& store = *opened.store;
    bool written = store.SetInt("COIN", 1234) && store.SetFloat("scrensize", 0.56f) &&
                   store.SetString("iteamname", "KEY") && store.DeleteKey("isItem");
    if (!written) _exit(3);
    // SIGKILL cannot be caught, so nothing gets a chance to flush or close the store. The _exit
    // after it is reached only if the kill fails.
    kill(getpid(), SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Dying by the signal is the good outcome. A normal exit means a step failed, and its code tells
  // which.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the child did not reach its kill; exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

  auto store = OpenStore();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("COIN"), 1234);
  EXPECT_EQ(store->GetFloat("scrensize"), 0.56f);
  EXPECT_EQ(store->GetString("iteamname"), "KEY");
  // The deletion was not saved either, and it has to survive just as the writes do.
  EXPECT_FALSE(store->HasKey("isItem"));
}

// Follows one failed write through to recovery: it is reported, kept in memory, refused again by
// Save, then written once there is room. The child does all this, and the parent checks the file
// afterwards.
TEST_F(KeyValueStoreTest, WriteRefusedByTheDiskIsReportedKeptAndWrittenBySave) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    KeyValueStore::OpenResult opened = KeyValueStore::Open(path_);
    if (!opened.store) _exit(2);
    KeyValueStore& store = *opened.store;
    int heard = 0;
    store.SetFailureListener([&](const std::string&) { ++heard; });
    if (!store.SetInt("COIN", 1)) _exit(3);
    // A file size limit stands in for a full disk, in this process only.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to 64 KiB, while the value to write has 256 KiB. The hard limit
    // stays as it was, so the old one can be put back later.
    const rlimit full_disk{64 * 1024, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full_disk);
    const std::string level(256 * 1024, 'L');
    if (store.SetString("big", level)) _exit(4);       // the failure is reported
    if (store.LastError().empty()) _exit(5);
    if (store.GetString("big") != level) _exit(6);     // and the value still reads back
    // One failed write gives one call to the listener and a count of one, and the change is marked
    // as still to be written.
    if (heard != 1 || store.FailureCount() != 1 || !store.HasUnwrittenChanges()) _exit(10);
    if (store.Save()) _exit(7);                        // the disk is still full
    setrlimit(RLIMIT_FSIZE, &limit);
    if (!store.Save()) _exit(8);                       // room again: Save writes it
    if (store.HasUnwrittenChanges()) _exit(11);
    // Killed instead of closed, so the value can only have reached the file through the Save
    // above.
    kill(getpid(), SIGKILL);
    _exit(9);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the child stopped at step " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  auto store = OpenStore();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("COIN"), 1);
  EXPECT_EQ(store->GetString("big").size(), 256u * 1024u);
}

TEST_F(KeyValueStoreTest, SaveLeavesEveryWriteInTheMainFile) {
  auto store = OpenStore();
  ASSERT_TRUE(store);
  store->SetInt("12BESTSCORE", 9001);
  store->SetString("_timer", "Standby");
  ASSERT_TRUE(store->Save()) << store->LastError();

  // Only the main file, as a power loss could leave it if the log were not folded in.
  const std::string copy = folder_ / "copy.db";
  // Copied while the store is still open, so closing it cannot be what moved the writes into the
  // main file.
  fs::copy_file(path_, copy);
  KeyValueStore::OpenResult opened = KeyValueStore::Open(copy);
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.store->GetInt("12BESTSCORE"), 9001);
  EXPECT_EQ(opened.store->GetString("_timer"), "Standby");
}

TEST_F(KeyValueStoreTest, UnreadableFileIsMovedAsideKeptAndReplacedByAFreshStore) {
  std::string damaged_store;
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    // More than one 4096-byte page can hold, so the file grows past two pages and the one to be
    // wrecked is complete.
    store->SetString("PlayerName", std::string(5000, 'p'));
    ASSERT_TRUE(store->Save());
  }
  damaged_store = ReadWholeFile(path_).value();
  ASSERT_GT(damaged_store.size(), 8192u);
  // Overwrites bytes 4096 to 8191. The header on the first page stays valid, so the damage lies
  // deeper than a look at the start of the file would find.
  damaged_store.replace(4096, 4096, 4096, '\xA5');  // wreck the second page

  std::string garbage;
  // The pattern is computed, not random, so every run tests the same bytes.
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>(i * 37 + 11));
  struct Case {
    const char* name;
    std::string contents;
    std::string log;  // a "-wal" file beside it; empty for none
  };
  // The third case starts with the 16 bytes that open every SQLite 3 file, zero byte included, so
  // it looks like a store until more is read.
  const Case cases[] = {
      {"garbage bytes", garbage, ""},
      {"a short text", "not a database\n", ""},
      {"a store header then garbage", std::string("SQLite format 3\0", 16) + garbage, ""},
      {"a store with a damaged page", damaged_store, ""},
      {"garbage with a log beside it", garbage, "stale log"},
  };
  // Files left beside the old store would otherwise be taken as belonging to the first case's
  // contents.
  fs::remove(path_ + "-wal");
  fs::remove(path_ + "-shm");

  int copies = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteFileAtomically(path_, c.contents, nullptr));
    if (!c.log.empty()) {
      ASSERT_TRUE(WriteFileAtomically(path_ + "-wal", c.log, nullptr));
    }
    // Earlier copies stay in place, so the number goes up with each case, from .corrupt-1 for the
    // first to .corrupt-5 for the last.
    const std::string copy = path_ + ".corrupt-" + std::to_string(++copies);
    {
      KeyValueStore::OpenResult opened = KeyValueStore::Open(path_);
      ASSERT_TRUE(opened.store) << opened.error;
      EXPECT_NE(opened.warning.find(copy), std::string::npos) << opened.warning;
      EXPECT_TRUE(opened.store->AllEntries().empty());
      EXPECT_TRUE(opened.store->SetInt("COIN", 500));
    }
    // The set-aside copy must hold the same bytes as the unreadable file.
    EXPECT_EQ(ReadWholeFile(copy), c.contents);
    if (!c.log.empty()) {
      // The log moves along with its file under the matching name. Left behind, it would sit
      // beside the fresh store, which it does not belong to.
      EXPECT_EQ(ReadWholeFile(copy + "-wal"), c.log);
      EXPECT_NE(ReadWholeFile(path_ + "-wal"), c.log);
    }
    auto store = OpenStore();  // the fresh store opens cleanly from now on
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("COIN"), 500);
  }
  for (int n = 1; n <= copies; ++n) EXPECT_TRUE(fs::exists(path_ + ".corrupt-" + std::to_string(n))) << n;
}

TEST_F(KeyValueStoreTest, UnreachablePathGivesAnErrorAndTouchesNothing) {
  const std::string plain_file = folder_ / "plain.txt";
  ASSERT_TRUE(WriteFileAtomically(plain_file, "x", nullptr));
  const std::string existing_folder = folder_ / "a folder";
  fs::create_directories(existing_folder);
  // A file cannot serve as a folder, a folder cannot be opened as a store, and an empty path names
  // nothing.
  const std::string cases[] = {plain_file + "/prefs.db", plain_file + "/deeper/prefs.db", existing_folder, ""};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    KeyValueStore::OpenResult opened = KeyValueStore::Open(path);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error, "");
    if (!path.empty()) {
      EXPECT_NE(opened.error.find(path), std::string::npos) << opened.error;
    }
  }
  EXPECT_EQ(ReadWholeFile(plain_file), "x");
  EXPECT_TRUE(fs::is_directory(existing_folder));
  // A folder at the path is an error, not a damaged store, so it must not be renamed out of the
  // way.
  EXPECT_FALSE(fs::exists(existing_folder + ".corrupt-1"));
}

// Runs SQL on a file the way another program (or an older version) would.
void RunSql(const std::string& file, const std::string& sql) {
  // A failed ASSERT in here returns from this function only, and the calling test goes on.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocated the message, so SQLite has to free it. After a success it is null, which
  // sqlite3_free accepts.
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, ATableOfAnotherLayoutIsKeptApartAndItsReadableRowsCarriedOver) {
  struct Case {
    const char* name;
    const char* sql;
    bool coinCarried;
  } cases[] = {
      {"an extra column and a type we do not know",
       "CREATE TABLE entries (key TEXT PRIMARY KEY, type TEXT, value, note);"
       "INSERT INTO entries VALUES ('COIN', 'int', 500, 'x'), ('skin', 'colour', X'FF00', 'y');",
       true},
      {"no type column at all", "CREATE TABLE entries (k TEXT, v); INSERT INTO entries VALUES ('COIN', 500);",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the file the one before it left. The folder is then made by hand,
    // because sqlite3_open creates a file but no folders.
    fs::remove_all(folder_ / "saves");
    fs::create_directories(fs::path(path_).parent_path());
    RunSql(path_, c.sql);
    {
      KeyValueStore::OpenResult opened = KeyValueStore::Open(path_);
      ASSERT_TRUE(opened.store) << opened.error;
      EXPECT_NE(opened.warning.find("entries_set_aside_1"), std::string::npos) << opened.warning;
      // The COIN row has a known type and carries over. The skin row has the type "colour", which
      // the store cannot read, and without a type column no row can be carried.
      EXPECT_EQ(opened.store->GetInt("COIN", -1), c.coinCarried ? 500 : -1);
      EXPECT_FALSE(opened.store->HasKey("skin"));
      EXPECT_TRUE(opened.store->SetInt("Mapsown", 2));
    }
    auto store = OpenStore();  // from now on it opens without a word
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Mapsown"), 2);
    // Closed before plain SQL writes to the same file.
    store.reset();
    // Nothing was dropped: the old rows are all still in the file.
    RunSql(path_, "CREATE TABLE check_kept AS SELECT * FROM entries_set_aside_1");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM check_kept", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), c.coinCarried ? 2 : 1);
    // Must come before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(count);
    sqlite3_close(db);
  }
}

TEST_F(KeyValueStoreTest, AFileThatOpensButRefusesWritesIsAnErrorAndKeepsWhatWasSaved) {
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("COIN", 700);
    ASSERT_TRUE(store->Save());
  }
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    // The limit is in place before the open, and 1024 bytes is less than the store already takes
    // up, so even the first write while opening can fail.
    const rlimit full_disk{1024, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &full_disk);
    KeyValueStore::OpenResult opened = KeyValueStore::Open(path_);
    if (opened.store) _exit(3);
    // The message has to blame the writing. Taking the file for a damaged one would move good data
    // aside.
    if (opened.error.find("cannot write the file") == std::string::npos) _exit(4);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child was killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child stopped at step " << WEXITSTATUS(status);
  // OpenStore expects no warning, so this also shows that the failed open left the store where it
  // was.
  auto store = OpenStore();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("COIN"), 700);
}

// Each call makes a store of its own, so a key set in one is absent from the other. Save succeeds
// although there is no file behind it.
TEST_F(KeyValueStoreTest, InMemoryStoresAreSeparate) {
  auto first = KeyValueStore::OpenInMemory();
  auto second = KeyValueStore::OpenInMemory();
  ASSERT_TRUE(first.store && second.store);
  EXPECT_TRUE(first.store->SetInt("COIN", 5));
  EXPECT_FALSE(second.store->HasKey("COIN"));
  EXPECT_TRUE(first.store->Save());
  EXPECT_EQ(first.store->GetInt("COIN"), 5);
}

}  // namespace
}  // namespace eng
