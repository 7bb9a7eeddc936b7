// The custom-level file reader: any bytes parse to a level or are refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/editor/level_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto level = LevelFiles::Parse(bytes, nullptr);
  if (level) (void)LevelFiles::Serialize(*level);
  return 0;
}
