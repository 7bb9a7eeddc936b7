/*
 * Turns the scene's placed items into JSON level files and back. Saving runs from Capture, which
 * reads the items into SavedObjects, through Write, which stamps the dates and calls Serialize;
 * loading runs from Read through Parse to Restore, which has Apply set up the new copies. g_folder
 * picks between disk and an in-process map, both keyed by the same hex file names, so
 * UseDataFolder has to come before the other file calls for them to reach the disk. Parse holds
 * the rules for file contents, and listing and reading both go through it.
 */
#include "game/editor/level_files.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/atomic_file.h"
#include "engine/text/utf8.h"
#include "game/editor/draw_rectangle.h"
#include "game/editor/editor_pool.h"
#include "game/editor/rotate_scale_control.h"

namespace {

constexpr const char* kFormat = "ragdoll-level";
constexpr int kVersion = 1;
constexpr const char* kSuffix = ".level.json";

// Empty means levels live in Memory(); the functions that touch files test this first, so both
// modes take the same names.
std::string g_folder;
std::map<std::string, std::string>& Memory() {
  static std::map<std::string, std::string> files;
  return files;
}

std::optional<std::string> Load(const std::string& fileName) {
  if (g_folder.empty()) {
    auto it = Memory().find(fileName);
    if (it == Memory().end()) return std::nullopt;
    return it->second;
  }
  // Only a regular file in the folder itself: a link, even to a level, is not followed.
  return eng::ReadRegularFile((std::filesystem::path(g_folder) / fileName).string(), LevelFiles::kMaxFileBytes);
}

// Lower case only, for writing and for reading back: a file named with upper-case digits is
// refused, so a level name has just one file name that matches it.
const char kHex[] = "0123456789abcdef";

// Undoes FileNameFor: "4142.level.json" loses its suffix, then 4 * 16 + 1 = 65 and 4 * 16 + 2 = 66
// give "AB". A bare suffix, an odd number of digits or a character outside kHex gives nothing.
std::optional<std::string> NameFromFileName(std::string_view file) {
  if (file.size() <= std::string_view(kSuffix).size() || !file.ends_with(kSuffix)) return std::nullopt;
  file.remove_suffix(std::string_view(kSuffix).size());
  if (file.size() % 2) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < file.size(); i += 2) {
    auto hi = std::string_view(kHex).find(file[i]), lo = std::string_view(kHex).find(file[i + 1]);
    if (hi == std::string_view::npos || lo == std::string_view::npos) return std::nullopt;
    out.push_back(char(hi * 16 + lo));
  }
  return out;
}

// --- JSON ---------------------------------------------------------------------------

nlohmann::json Pair(eng::Vec2 v) { return nlohmann::json::array({v.x, v.y}); }

bool Finite(double v) { return std::isfinite(v); }

// A missing key is fine only when not required, and then out keeps its old value. The range is
// checked on the doubles, before the narrowing to float, so no infinity or value beyond a million
// either way gets into an object.
bool ReadPair(const nlohmann::json& j, const char* key, eng::Vec2& out, bool required = true) {
  if (!j.contains(key)) return !required;
  const auto& v = j.at(key);
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  double x = v[0].get<double>(), y = v[1].get<double>();
  if (!Finite(x) || !Finite(y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6) return false;
  out = {float(x), float(y)};
  return true;
}

// Reads a string field; a field of another type reads as empty rather than throwing.
std::string StringField(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool ReadNumber(const nlohmann::json& j, const char* key, double& out, bool required = true) {
  if (!j.contains(key)) return !required;
  if (!j.at(key).is_number()) return false;
  out = j.at(key).get<double>();
  return Finite(out);
}

// Packs three bytes into 24 bits and writes them as four 6-bit digits: "Man" becomes "TWFu". One
// byte left over gives two digits and two pads ("M" is "TQ=="), two give three digits and one pad.
std::string Base64(std::string_view bytes) {
  static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
    out += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], t[v & 63]};
  }
  if (i + 1 == bytes.size()) {
    unsigned v = (unsigned char)bytes[i] << 16;
    out += {t[v >> 18], t[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == bytes.size()) {
    unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8;
    out += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], '='};
  }
  return out;
}

std::optional<std::string> Unbase64(std::string_view s) {
  if (s.size() % 4) return std::nullopt;
  auto val = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < s.size(); i += 4) {
    int v[4];
    for (int k = 0; k < 4; ++k) {
      char c = s[i + size_t(k)];
      // A pad counts as zero bits only in the last two places of the last group; anywhere else val
      // gives -1 for it and the whole text is refused.
      bool pad = c == '=' && i + 4 == s.size() && k >= 2;
      v[k] = pad ? 0 : val(c);
      if (v[k] < 0) return std::nullopt;
    }
    // For "TQ==" the values 19, 16, 0, 0 make n = 77 << 16, so the first byte is "M" and the pads
    // hold back the other two.
    unsigned n = unsigned(v[0]) << 18 | unsigned(v[1]) << 12 | unsigned(v[2]) << 6 | unsigned(v[3]);
    out.push_back(char(n >> 16));
    if (s[i + 2] != '=') out.push_back(char((n >> 8) & 255));
    if (s[i + 3] != '=') out.push_back(char(n & 255));
  }
  return out;
}

// The width and height a PNG's header declares.
bool PngSize(std::string_view png, unsigned& w, unsigned& h) {
  static const unsigned char sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  if (png.size() < 24 || std::memcmp(png.data(), sig, 8) != 0 || png.substr(12, 4) != "IHDR") return false;
  // PNG numbers are big-endian: bytes 0, 0, 1, 0 read as 256. The casts to unsigned char stop
  // bytes from 128 up from spreading sign bits over the rest.
  auto be = [&](size_t at) {
    return unsigned((unsigned char)png[at]) << 24 | unsigned((unsigned char)png[at + 1]) << 16 |
           unsigned((unsigned char)png[at + 2]) << 8 | unsigned((unsigned char)png[at + 3]);
  };
  w = be(16);
  h = be(20);
  return true;
}

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

void LevelFiles::UseDataFolder(const std::string& dataFolder) {
  g_folder = dataFolder.empty() ? std::string() : (std::filesystem::path(dataFolder) / "levels").string();
  if (!g_folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(g_folder, ec);
  }
}

const std::string& LevelFiles::Folder() { return g_folder; }

// "A b" becomes "412062.level.json". The loop variable is unsigned so that bytes of 128 and up
// still index kHex between 0 and 15. The longest name Parse takes, 64 bytes, makes 128 digits plus
// the 11 characters of the suffix.
std::string LevelFiles::FileNameFor(std::string_view name) {
  std::string out;
  for (unsigned char c : name) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
  }
  return out + kSuffix;
}

// The kind decides which fields follow the common ones, and Parse reads the same set for that
// kind, so a new field has to be added in both.
std::string LevelFiles::Serialize(const LevelData& level) {
  nlohmann::json objects = nlohmann::json::array();
  for (const SavedObject& o : level.objects) {
    nlohmann::json j = {{"kind", o.kind},           {"template", o.templateName}, {"position", Pair(o.position)},
                        {"rotation", o.rotation},   {"scale", Pair(o.scale)},     {"active", o.active}};
    if (o.kind == "block") {
      j["colliderEnabled"] = o.colliderEnabled;
      j["colliderSize"] = Pair(o.colliderSize);
    } else {
      j["rotationSpeed"] = o.rotationSpeed;
      // An absent size is left out rather than written as zero, so that on loading Apply keeps
      // what the template has.
      if (o.itemScale) j["itemScale"] = Pair(*o.itemScale);
      if (o.spriteSize) j["spriteSize"] = Pair(*o.spriteSize);
      if (o.boxSize) j["boxSize"] = Pair(*o.boxSize);
    }
    objects.push_back(std::move(j));
  }
  nlohmann::json file = {{"format", kFormat},
                         {"version", kVersion},
                         {"name", level.name},
                         {"scene", level.scene},
                         {"created", level.created},
                         {"modified", level.modified},
                         {"totalPlaySeconds", level.totalPlaySeconds},
                         {"objects", std::move(objects)}};
  // An empty string would not pass Parse's PNG check, so a level without a picture has no such key
  // at all.
  if (!level.screenshotPng.empty()) file["screenshot"] = Base64(level.screenshotPng);
  return file.dump(1);
}

// Checks run from the whole file inward, and the first one to fail refuses everything, so a caller
// never gets a half-read level. error may be null; on success it is left as it was.
std::optional<LevelData> LevelFiles::Parse(std::string_view bytes, std::string* error) {
  auto fail = [error](const char* why) -> std::optional<LevelData> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.size() > kMaxFileBytes) return fail("file too large");
  nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not JSON");
  if (StringField(j, "format") != kFormat) return fail("not a level file");
  if (!j.contains("version") || !j["version"].is_number_integer() || j["version"].get<int>() != kVersion)
    return fail("unknown version");
  if (!j.contains("name") || !j["name"].is_string()) return fail("no name");
  LevelData level;
  level.name = j["name"].get<std::string>();
  if (level.name.empty() || level.name.size() > 64 || !eng::IsValidUtf8(level.name)) return fail("bad name");
  for (unsigned char c : level.name)
    if (c < 0x20 || c == 0x7f) return fail("bad name");
  // A level file opens the editor scene and no other.
  if (!j.contains("scene") || !j["scene"].is_string() || j["scene"].get<std::string>() != "MainCustom")
    return fail("not an editor level");
  double created = 0, modified = 0, total = 0;
  if (!ReadNumber(j, "created", created) || !ReadNumber(j, "modified", modified) ||
      !ReadNumber(j, "totalPlaySeconds", total) || created < 0 || modified < 0 || total < 0 || created > 1e12 ||
      modified > 1e12 || total > 1e12)
    return fail("bad dates");
  level.created = std::int64_t(created);
  level.modified = std::int64_t(modified);
  level.totalPlaySeconds = total;
  if (j.contains("screenshot")) {
    if (!j["screenshot"].is_string()) return fail("bad screenshot");
    // A picture is optional, but one that is present has to decode and declare sides from 1 to
    // 256, or the level is refused with it.
    auto png = Unbase64(j["screenshot"].get<std::string>());
    unsigned w = 0, h = 0;
    if (!png || !PngSize(*png, w, h) || w == 0 || h == 0 || w > unsigned(kMaxScreenshotSide) ||
        h > unsigned(kMaxScreenshotSide))
      return fail("bad screenshot");
    level.screenshotPng = std::move(*png);
  }
  if (!j.contains("objects") || !j["objects"].is_array() || j["objects"].size() > kMaxObjects)
    return fail("bad objects");
  for (const auto& o : j["objects"]) {
    if (!o.is_object()) return fail("bad object");
    SavedObject s;
    s.kind = StringField(o, "kind");
    if (s.kind != "block" && s.kind != "item") return fail("bad object kind");
    if (!o.contains("template") || !o["template"].is_string()) return fail("bad template");
    s.templateName = o["template"].get<std::string>();
    if (s.templateName.empty() || s.templateName.size() > 64) return fail("bad template");
    double rotation = 0;
    if (!ReadPair(o, "position", s.position) || !ReadNumber(o, "rotation", rotation) || !ReadPair(o, "scale", s.scale))
      return fail("bad transform");
    // Reduced as a double first, so a huge but finite angle still fits a float. The sign stays:
    // 450 gives 90, -90 stays -90.
    s.rotation = float(std::fmod(rotation, 360.0));
    // Only scales near zero are refused; a negative one passes, so mirrored items survive.
    if (std::fabs(s.scale.x) < 1e-4f || std::fabs(s.scale.y) < 1e-4f) return fail("bad scale");
    if (o.contains("active") && !o["active"].is_boolean()) return fail("bad object");
    s.active = o.value("active", true);
    if (s.kind == "block") {
      if (!o.contains("colliderEnabled") || !o["colliderEnabled"].is_boolean()) return fail("bad block");
      s.colliderEnabled = o["colliderEnabled"].get<bool>();
      if (!ReadPair(o, "colliderSize", s.colliderSize) || s.colliderSize.x < 0 || s.colliderSize.y < 0)
        return fail("bad block size");
    } else {
      // Stays 1 if the field is absent. Read values of 0 or less also give 1, while 0.001 becomes
      // 0.01 and 5000 becomes 1000.
      double speed = 1;
      if (!ReadNumber(o, "rotationSpeed", speed, false)) return fail("bad speed");
      // A spin lasts a positive, finite time: anything else is the default.
      s.rotationSpeed = speed > 0 ? float(std::clamp(speed, 0.01, 1000.0)) : 1.0f;
      eng::Vec2 v;
      for (auto [key, field] : {std::pair{"itemScale", &s.itemScale}, std::pair{"spriteSize", &s.spriteSize},
                                std::pair{"boxSize", &s.boxSize}}) {
        if (!o.contains(key)) continue;
        if (!ReadPair(o, key, v)) return fail("bad item size");
        if (std::string_view(key) != "itemScale" && (v.x < 0 || v.y < 0)) return fail("bad item size");
        *field = v;
      }
    }
    level.objects.push_back(std::move(s));
  }
  return level;
}

// Collects names first, then puts each through Load, Parse and the name check, so one bad file
// costs only its own row. The records carry the pictures, so a call reads the listed files in
// full.
std::vector<SceneFileRecord> LevelFiles::ValidSaves() {
  std::vector<std::string> names;
  if (g_folder.empty()) {
    for (auto& [file, bytes] : Memory()) names.push_back(file);
  } else {
    // Saves killed before their rename leave hidden temporaries; no one else will remove them.
    eng::RemoveStaleTemporaryFiles(g_folder);
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(g_folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
      std::string file = it->path().filename().string();
      if (!file.ends_with(kSuffix)) continue;
      std::error_code statusError;
      // symlink_status looks at the link itself; a status that followed it would report the target
      // as a regular file.
      if (std::filesystem::is_regular_file(it->symlink_status(statusError))) names.push_back(file);
      else if (std::filesystem::is_symlink(it->symlink_status(statusError)))
        std::cerr << "levels: left out " << file << ": a link, not a file in the folder\n";
    }
  }
  std::vector<SceneFileRecord> out;
  for (const std::string& file : names) {
    std::string why = "unreadable or too large";
    auto bytes = Load(file);
    std::optional<LevelData> level = bytes ? Parse(*bytes, &why) : std::nullopt;
    auto expected = NameFromFileName(file);
    // Read finds a level by the file name made from its name, so a file that was copied or renamed
    // by hand would be listed but could not be opened.
    if (level && (!expected || *expected != level->name)) {
      why = "name does not match the file name";
      level.reset();
    }
    if (!level) {
      std::cerr << "levels: left out " << file << ": " << why << "\n";
      continue;
    }
    out.push_back({level->name, std::time_t(level->modified), level->created > 0, std::time_t(level->created),
                   level->totalPlaySeconds, level->screenshotPng});
  }
  std::sort(out.begin(), out.end(), [](const SceneFileRecord& a, const SceneFileRecord& b) {
    return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
  });
  return out;
}

std::optional<LevelData> LevelFiles::Read(std::string_view name) {
  auto bytes = Load(FileNameFor(name));
  if (!bytes) return std::nullopt;
  auto level = Parse(*bytes, nullptr);
  if (!level || level->name != name) return std::nullopt;
  return level;
}

// Looks only for the file, not at its contents: one that ValidSaves leaves out still counts, and
// so still blocks an exclusive Write.
bool LevelFiles::Exists(std::string_view name) {
  if (g_folder.empty()) return Memory().count(FileNameFor(name)) > 0;
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(g_folder) / FileNameFor(name), ec);
}

bool LevelFiles::Delete(std::string_view name) {
  if (g_folder.empty()) return Memory().erase(FileNameFor(name)) > 0;
  std::error_code ec;
  bool removed = std::filesystem::remove(std::filesystem::path(g_folder) / FileNameFor(name), ec);
  if (removed) eng::SyncFolder(g_folder);
  return removed && !ec;
}

bool LevelFiles::Write(const LevelData& level, bool exclusive, std::string* error) {
  if (level.name.empty()) {
    if (error) *error = "no name";
    return false;
  }
  if (exclusive && Exists(level.name)) {
    if (error) *error = "a level of that name exists";
    return false;
  }
  // Stamps go on a copy, so the caller's level keeps its old dates. A created time already set is
  // carried along; a first save gets both dates equal.
  LevelData stamped = level;
  stamped.modified = Now();
  if (stamped.created <= 0) stamped.created = stamped.modified;
  const std::string bytes = Serialize(stamped);
  // The same limit as in Parse, checked before anything is stored, so an oversized level leaves an
  // existing file as it was.
  if (bytes.size() > kMaxFileBytes) {
    if (error) *error = "level too large";
    return false;
  }
  if (g_folder.empty()) {
    Memory()[FileNameFor(level.name)] = bytes;
    return true;
  }
  const std::string path = (std::filesystem::path(g_folder) / FileNameFor(level.name)).string();
  if (!eng::WriteFileAtomically(path, bytes, error)) return false;
  eng::SyncFolder(g_folder);
  return true;
}

// --- the scene's items ------------------------------------------------------------------

void LevelFiles::MarkSaveable(eng::GameObject& copy, const std::string& templateName) {
  auto* item = copy.GetComponent<LevelItem>();
  if (!item) item = copy.AddComponent<LevelItem>();
  item->templateName = templateName;
}

std::string LevelFiles::TemplateOf(const eng::GameObject& object) {
  auto* item = object.GetComponent<LevelItem>();
  return item ? item->templateName : std::string();
}

// Gathers active items that carry a LevelItem; one switched off, such as a copy given back to the
// pool, is left out. Nothing in the scene is changed.
std::vector<SavedObject> LevelFiles::Capture(eng::World& world) {
  std::vector<eng::GameObject*> items;
  for (auto& o : world.objects())
    if (o->activeInHierarchy() && !o->IsDestroyPending() && o->GetComponent<LevelItem>()) items.push_back(o.get());
  // Sibling order: items are roots, in the order the world keeps them.
  std::vector<SavedObject> out;
  for (eng::GameObject* o : items) {
    SavedObject s;
    s.templateName = TemplateOf(*o);
    s.position = o->localPosition;
    // fmod keeps the sign, so -450 gives -90 and then 270; the saved angle is never negative.
    float z = std::fmod(o->localRotation, 360.0f);
    s.rotation = z < 0 ? z + 360 : z;
    s.scale = o->localScale;
    if (auto* block = o->GetComponent<DrawRectangle>()) {
      s.kind = "block";
      auto* box = o->GetComponent<eng::BoxCollider2D>();
      s.colliderEnabled = box && box->enabled();
      s.colliderSize = block->colliderSize;
    } else if (auto* control = o->GetComponent<RotateScaleControl>()) {
      s.rotationSpeed = control->rotationSpeed();
      // When the control's target is the object itself, its scale is already in s.scale, so
      // itemScale stays empty.
      if (eng::GameObject* target = control->item.Get(); target && target != o) s.itemScale = target->localScale;
      // The look sits on the first child and the collider on the object itself, so each size is
      // read from its own place.
      if (control->isSprite) {
        eng::GameObject* child = o->GetChild(0);
        if (auto* sprite = child ? child->GetComponent<eng::ShapeRenderer>() : nullptr) s.spriteSize = sprite->size;
        if (auto* box = o->GetComponent<eng::BoxCollider2D>()) s.boxSize = box->size();
      }
    }
    out.push_back(std::move(s));
  }
  return out;
}

// The reverse of Capture, except for position and rotation, which Restore passes to Take. Apart
// from the LevelItem it adds no components and sets only those it finds, so the copy must have its
// parts by now.
void LevelFiles::Apply(eng::GameObject& copy, const SavedObject& saved) {
  copy.localScale = saved.scale;
  MarkSaveable(copy, saved.templateName);
  if (auto* block = copy.GetComponent<DrawRectangle>()) {
    block->colliderSize = saved.colliderSize;
    if (auto* box = copy.GetComponent<eng::BoxCollider2D>()) {
      box->SetSize(saved.colliderSize);
      box->SetEnabled(saved.colliderEnabled);
    }
    return;
  }
  if (auto* control = copy.GetComponent<RotateScaleControl>()) {
    control->SetRotationSpeed(saved.rotationSpeed);
    if (eng::GameObject* target = control->item.Get(); target && target != &copy && saved.itemScale)
      target->localScale = *saved.itemScale;
    if (control->isSprite) {
      eng::GameObject* child = copy.GetChild(0);
      if (auto* sprite = child ? child->GetComponent<eng::ShapeRenderer>() : nullptr; sprite && saved.spriteSize)
        sprite->size = *saved.spriteSize;
      if (auto* box = copy.GetComponent<eng::BoxCollider2D>(); box && saved.boxSize) box->SetSize(*saved.boxSize);
      control->RefreshLineRenderer(saved.boxSize ? saved.boxSize->x : 0, saved.boxSize ? saved.boxSize->y : 0);
    }
  }
}

// Builds a SavedObject in memory and lets Apply do the work, so copying and loading set the same
// fields. Block size and speed come from the caller, not from the original.
void LevelFiles::ApplyCopiedState(eng::GameObject& copy, const eng::GameObject& original, eng::Vec2 blockSize,
                                  float speed) {
  SavedObject s;
  s.templateName = TemplateOf(original);
  s.scale = copy.localScale;
  s.colliderEnabled = true;
  s.colliderSize = blockSize;
  s.rotationSpeed = speed;
  if (auto* control = original.GetComponent<RotateScaleControl>()) {
    if (eng::GameObject* target = control->item.Get(); target && target != &original) s.itemScale = target->localScale;
    if (control->isSprite) {
      const eng::GameObject* child = original.GetChild(0);
      if (auto* sprite = child ? child->GetComponent<eng::ShapeRenderer>() : nullptr) s.spriteSize = sprite->size;
      if (auto* box = original.GetComponent<eng::BoxCollider2D>()) s.boxSize = box->size();
    }
  }
  Apply(copy, s);
}

// Items already pending are skipped, so none is destroyed twice. New ones are made in list order,
// the order Capture found them in, which also settles ties in ItemOnTop::At.
void LevelFiles::Restore(eng::World& world, const std::vector<SavedObject>& objects) {
  for (auto& o : world.objects())
    if (o->GetComponent<LevelItem>() && !o->IsDestroyPending()) world.Destroy(o.get());
  for (const SavedObject& s : objects) {
    if (!s.active || !world.HasTemplate(s.templateName)) continue;  // unknown templates are skipped
    EditorPool::Take(world, s.templateName, s.position, s.rotation, [&s](eng::GameObject& copy) { Apply(copy, s); });
  }
}
