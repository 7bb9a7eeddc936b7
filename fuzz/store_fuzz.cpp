// The store's opener on any file contents: it opens (moving an unreadable
// file aside, keeping a foreign table apart) or gives an error, and an
// opened store reads, writes and saves.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/key_value_store.h"

namespace {
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-fuzz-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = Folder() / "prefs.sqlite";
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(entry.path());
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  eng::KeyValueStore::OpenResult opened = eng::KeyValueStore::Open(file.string());
  if (opened.store) {
    for (const eng::StoredEntry& e : opened.store->AllEntries()) opened.store->GetString(e.key);
    opened.store->SetInt("COIN", 1);
    opened.store->Save();
  }
  return 0;
}
