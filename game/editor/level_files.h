#pragma once
// The custom-level files: one JSON file per level in the "levels" folder of
// the data folder (kept in memory when the game has no data folder). A file
// names its level, the scene it was saved from, its dates, the seconds it
// was open in the editor, a small PNG screenshot and the saved state of
// every placed item. File names are the hex of the level name's UTF-8
// bytes, so no name reaches outside the folder and names differing in case
// never share a file. Writes go through a temporary file and a rename.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

/// Marks a placed item as part of the level, with the template it came from.
class LevelItem : public eng::Component {
 public:
  std::string templateName;
};

struct SavedObject {
  std::string kind = "item";  ///< "block" or "item"
  std::string templateName;
  eng::Vec2 position;
  float rotation = 0;
  eng::Vec2 scale{1, 1};
  bool active = true;
  bool colliderEnabled = false;
  eng::Vec2 colliderSize;
  float rotationSpeed = 1;
  std::optional<eng::Vec2> itemScale, spriteSize, boxSize;
};

struct LevelData {
  std::string name;
  std::string scene = "MainCustom";
  std::int64_t created = 0;   ///< Unix seconds
  std::int64_t modified = 0;  ///< Unix seconds
  double totalPlaySeconds = 0;
  std::string screenshotPng;  ///< PNG bytes; empty for none
  std::vector<SavedObject> objects;
};

/// What the level list shows of a file.
struct SceneFileRecord {
  std::string name;
  std::time_t modified = 0;
  bool hasStats = false;
  std::time_t created = 0;
  double totalSeconds = 0;
  std::string screenshotPng;
};

class LevelFiles {
 public:
  static constexpr std::size_t kMaxFileBytes = 2 * 1024 * 1024;
  static constexpr std::size_t kMaxObjects = 2000;
  static constexpr int kMaxScreenshotSide = 256;

  /// Where files go: `dataFolder`/levels, or memory for "".
  static void UseDataFolder(const std::string& dataFolder);
  static const std::string& Folder();

  /// The file name of a level name (hex of its bytes plus ".level.json").
  static std::string FileNameFor(std::string_view name);
  /// Every file that reads and validates, newest first, then by name. Each
  /// file left out is named in the log.
  static std::vector<SceneFileRecord> ValidSaves();
  static std::optional<LevelData> Read(std::string_view name);
  static bool Exists(std::string_view name);
  static bool Delete(std::string_view name);
  /// Writes the level atomically. With `exclusive` an existing file of that
  /// name is never replaced.
  static bool Write(const LevelData& level, bool exclusive, std::string* error);

  static std::string Serialize(const LevelData& level);
  /// Parses and validates a whole file; nothing on any fault.
  static std::optional<LevelData> Parse(std::string_view bytes, std::string* error);

  /// The saved state of the scene's placed items, in sibling order.
  static std::vector<SavedObject> Capture(eng::World& world);
  /// Destroys the scene's placed items and re-creates each from its template.
  static void Restore(eng::World& world, const std::vector<SavedObject>& objects);
  static void MarkSaveable(eng::GameObject& copy, const std::string& templateName);
  static std::string TemplateOf(const eng::GameObject& object);
  /// A copy takes its original's sizes and spin.
  static void ApplyCopiedState(eng::GameObject& copy, const eng::GameObject& original, eng::Vec2 blockSize, float speed);
  /// Sets a freshly made item's saved state before its hooks run.
  static void Apply(eng::GameObject& copy, const SavedObject& saved);
};
