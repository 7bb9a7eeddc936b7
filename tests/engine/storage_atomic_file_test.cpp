/*
 * Runs atomic writes, the two readers and the sweep of leftover temporaries against real files,
 * links, a pipe and process ids. Each test works in its own TempFolder. The write and sweep tests
 * compare a sorted listing of the whole folder, so a stray temporary fails them just as wrong
 * contents would.
 */
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "storage_temp_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no set order, so the names are sorted to match a fixed list. Dot files
// are included, which is how a leftover temporary shows up.
std::vector<std::string> FolderListing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFileTest, EachWriteReplacesTheContentsAndLeavesNoTemporaryFile) {
  storage_test::TempFolder folder;
  const std::string path = folder / "level.json";
  // Order matters: the empty string and the last short one each follow something longer, so bytes
  // left over from earlier contents would show. The explicit 8 keeps the bytes after the NUL,
  // where a plain literal would end at "bin".
  const std::string cases[] = {
      "{\"name\": \"first\"}",
      "",
      std::string("bin\0ary\xff", 8),
      std::string(3 << 20, 'L'),
      "{\"name\": \"short again\"}",
  };
  for (const std::string& contents : cases) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, contents, &error)) << error;
    EXPECT_EQ(ReadWholeFile(path), contents);
    EXPECT_EQ(FolderListing(folder.path()), std::vector<std::string>{"level.json"});
  }
}

TEST(AtomicFileTest, FailedWriteReportsAndLeavesNoTemporaryFile) {
  storage_test::TempFolder folder;
  const std::string in_the_way = folder / "level.json";  // a folder where the file should go
  // Makes level.json a folder that is not empty, which a rename cannot replace with a file.
  fs::create_directories(in_the_way + "/inside");
  const std::string cases[] = {in_the_way, folder / "missing folder/level.json"};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "data", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(WriteFileAtomically(path, "data", nullptr));  // no error out-parameter is fine
  }
  // One entry proves two things: no temporary stayed, and "missing folder" was not created along
  // the way.
  EXPECT_EQ(FolderListing(folder.path()), std::vector<std::string>{"level.json"});
  EXPECT_TRUE(fs::exists(in_the_way + "/inside"));
}

TEST(AtomicFileTest, ReadingWhatIsNotAFileGivesNothing) {
  storage_test::TempFolder folder;
  EXPECT_EQ(ReadWholeFile(folder / "missing.json"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.path()), std::nullopt);
}

TEST(AtomicFileTest, OnlyARegularFileItselfIsRead) {
  storage_test::TempFolder folder;
  std::ofstream(folder / "level.json") << "0123456789";
  fs::create_symlink(folder / "level.json", folder / "link.json");
  ::mkfifo((folder / "pipe").c_str(), 0600);
  fs::create_symlink(folder / "pipe", folder / "link-to-pipe");
  // The limit is inclusive: ten bytes pass at 10, while at 9 the result is nothing rather than the
  // first nine bytes.
  EXPECT_EQ(ReadRegularFile(folder / "level.json", 10), "0123456789");
  EXPECT_EQ(ReadRegularFile(folder / "level.json", 9), std::nullopt);  // over the limit
  // Neither a link (to a file or not) nor a pipe: a pipe would block a plain open.
  for (const char* name : {"link.json", "pipe", "link-to-pipe", "missing"}) {
    EXPECT_EQ(ReadRegularFile(folder / name, 100), std::nullopt) << name;
  }
  EXPECT_EQ(ReadRegularFile(folder.path(), 100), std::nullopt);
}

// A process id no process has now: a child's, once it is gone.
long GonePid() {
  pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output inherited from the test process. The wait
  // then reaps the child; until that happens its id still belongs to a zombie.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(AtomicFileTest, TemporariesOfDeadWritersAreRemovedAndNoOthers) {
  storage_test::TempFolder folder;
  const std::string gone = std::to_string(GonePid());
  const std::string mine = std::to_string(::getpid());
  for (const std::string& name : std::vector<std::string>{".a.level.json.tmp-" + gone + "-0",  // a killed save
                           ".b.level.json.tmp-" + gone + "-12",
                           ".c.level.json.tmp-" + mine + "-0",  // a save of this process, maybe under way
                           ".d.level.json.tmp-1-0",             // a live process's
                           "e.level.json.tmp-" + gone + "-0",   // not a name writes make
                           ".f.level.json.tmp-" + gone, ".g.level.json.tmp-x-0", std::string("a.level.json")}) {
    std::ofstream(folder / name) << "x";
  }
  fs::create_directory(folder / (".h.tmp-" + gone + "-0"));
  fs::create_symlink(folder / "a.level.json", folder / (".i.tmp-" + gone + "-0"));
  // Just .a and .b go: a leading dot, ".tmp-", a dead process id, then a number. .h and .i are
  // named that way too but stay, being a folder and a link.
  EXPECT_EQ(RemoveStaleTemporaryFiles(folder.path()), 2);
  EXPECT_EQ(FolderListing(folder.path()),
            (std::vector<std::string>{".c.level.json.tmp-" + mine + "-0", ".d.level.json.tmp-1-0",
                                      ".f.level.json.tmp-" + gone, ".g.level.json.tmp-x-0", ".h.tmp-" + gone + "-0",
                                      ".i.tmp-" + gone + "-0", "a.level.json", "e.level.json.tmp-" + gone + "-0"}));
  EXPECT_EQ(RemoveStaleTemporaryFiles(folder / "missing"), 0);
}

}  // namespace
}  // namespace eng
