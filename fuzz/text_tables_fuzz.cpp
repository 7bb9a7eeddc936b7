// The text tables from any bytes: the phrase table (tab-separated) and the
// localisation table (comma-separated, quoted) load or refuse, and lookups
// in what loaded stay in bounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/csv_loader.h"
#include "game/state/phrase_library.h"

namespace {
eng::World& TheWorld() {
  // The phrase library keeps its language in the current world's store.
  static std::unique_ptr<eng::World> world = [] {
    auto w = std::make_unique<eng::World>(eng::WorldOptions{320, 240, true});
    w->SetStore(eng::KeyValueStore::OpenInMemory().store);
    return w;
  }();
  return *world;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TheWorld();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string probe = text.substr(0, text.find_first_of("\t\n,"));

  if (PhraseLibrary::LoadFrom(text).empty()) {
    for (const std::string& language : PhraseLibrary::Languages()) {
      PhraseLibrary::SetLanguage(language);
      PhraseLibrary::Translate(probe);
      PhraseLibrary::Has(probe, language);
    }
  }
  PhraseLibrary::Unload();

  CsvLoader csv;
  csv.csvFile = text;
  for (const char* code : {"en", "ar", "ja", "zz"}) csv.GetDictionaryValues(code);
  for (std::string_view field : CsvLoader::SplitRow(text)) CsvLoader::TrimField(field);
  return 0;
}
