/*
 * Writes files through WriteFileAtomically and reads them back with ReadWholeFile inside a
 * temporary folder. After each write the folder is listed, so a leftover temporary file shows up
 * as an extra name. Failed writes must name the path in their error and leave what was there
 * untouched.
 */
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage_temp_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Sorted, because a directory iterator gives names in no particular order.
std::vector<std::string> FolderListing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFileTest, EachWriteReplacesTheContentsAndLeavesNoTemporaryFile) {
  storage_test::TempFolder folder;
  const std::string path = folder / "level.json";
  // The explicit length of 8 keeps the zero byte and what follows it. A short text comes after the
  // 3 MiB one to show that no old tail is left.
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
  fs::create_directories(in_the_way + "/inside");
  // The second path shows that a missing parent folder is not created.
  const std::string cases[] = {in_the_way, folder / "missing folder/level.json"};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "data", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(WriteFileAtomically(path, "data", nullptr));  // no error out-parameter is fine
  }
  EXPECT_EQ(FolderListing(folder.path()), std::vector<std::string>{"level.json"});
  EXPECT_TRUE(fs::exists(in_the_way + "/inside"));
}

TEST(AtomicFileTest, ReadingWhatIsNotAFileGivesNothing) {
  storage_test::TempFolder folder;
  // Nothing differs from empty: a file of no bytes reads as an empty string.
  EXPECT_EQ(ReadWholeFile(folder / "missing.json"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.path()), std::nullopt);
}

}  // namespace
}  // namespace eng
