#pragma once
// Shared set-up of the game-state tests: a world with a store, a temporary
// folder for stores that must outlive a world, and text fixtures.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"

namespace state_test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "state-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(*this / name, std::ios::binary) << text;
  }

 private:
  std::string path_;
};

inline std::unique_ptr<eng::KeyValueStore> MemoryStore() { return eng::KeyValueStore::OpenInMemory().store; }

inline std::unique_ptr<eng::KeyValueStore> FileStore(const std::string& path) {
  auto result = eng::KeyValueStore::Open(path);
  if (!result.store) throw std::runtime_error(result.error);
  return std::move(result.store);
}

/// A headless world of `width` × `height` pixels with `store` installed.
inline std::unique_ptr<eng::World> MakeWorld(std::unique_ptr<eng::KeyValueStore> store, int width = 1280,
                                             int height = 720) {
  auto world = std::make_unique<eng::World>(eng::WorldOptions{width, height, true});
  world->SetStore(std::move(store));
  return world;
}

}  // namespace state_test
