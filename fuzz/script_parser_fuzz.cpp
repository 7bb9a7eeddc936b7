// Headless scripts from any bytes: the parser, then a short run of what it
// read against an empty world, must end with a result or an error.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/world.h"
#include "engine/runner/script.h"
#include "engine/runner/script_runner.h"
#include "engine/storage/key_value_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  eng::ParsedScript script = eng::ParseScript(source);
  eng::World world({320, 240, true});
  world.SetStore(eng::KeyValueStore::OpenInMemory().store);
  eng::ScriptRunner runner(world, {});
  // Long waits are legal; the limit keeps each input quick.
  runner.SetWallClockLimit(0.05);
  std::ostringstream dumps, errors;
  runner.Run(script, dumps, errors);
  return 0;
}
