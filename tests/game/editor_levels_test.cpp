// Level files and naming: the numbering of saved names, what a file must
// hold to be listed, file names that stay inside the folder, an overwrite
// that fails leaving the old file as it was, and paging after a delete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "game/editor/customize_manager.h"
#include "game/editor/draw_rectangle.h"
#include "game/editor/level_files.h"
#include "game/editor/load_part.h"
#include "game/editor/resize_variable.h"
#include "game/editor/custom_level_menu.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/editor/draw_circle.h"
#include "game/editor/draw_sprite.h"
#include "game/editor/draw_triangle.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/atomic_file.h"
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <sys/resource.h>
#include <algorithm>
#include <ctime>

namespace fs = std::filesystem;
using eng::Vec2;

namespace {

// Checks level files and the editor code that names, lists and draws what goes into them. The
// LevelFolder tests point LevelFiles at a temporary folder, save through it and compare what
// ValidSaves lists with what lies in root/levels; files it must refuse are put there by hand. The
// plain tests need no folder: they check the text format, LoadPart's wording, the shape meshes and
// the resize signs. The paging test joins both sides by running a CustomLevelMenu over real saves.
std::optional<std::string> eng_test_read(const fs::path& p) { return eng::ReadWholeFile(p.string()); }

// The folder is named after the process and the test, so tests running side by side do not share
// one. UseDataFolder is static and its setting outlives the fixture, so TearDown changes it before
// the folder goes.
struct LevelFolder : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("ragdoll-levels-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    fs::remove_all(root);
    LevelFiles::UseDataFolder(root.string());
  }
  void TearDown() override {
    LevelFiles::UseDataFolder("");
    fs::remove_all(root);
  }
  // A level with a name and no objects is enough to be listed. A failed ASSERT here leaves only
  // this helper, not the calling test.
  static void Save(const std::string& name) {
    LevelData d;
    d.name = name;
    ASSERT_TRUE(LevelFiles::Write(d, true, nullptr)) << name;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto& r : LevelFiles::ValidSaves()) out.push_back(r.name);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(LevelFolder, NumberingSkipsEveryNameASaveContains) {
  // A number is passed over when any saved name contains the candidate, not just when one equals
  // it. Bridge alone does not contain Bridge1, so that one is free at once.
  struct Case {
    std::vector<std::string> saved;
    std::string name, expected;
  } cases[] = {
      {{"Castle", "Castle1"}, "Castle", "Castle2"},
      {{"Castle12"}, "Castle", "Castle2"},  // Castle12 holds "Castle1"
      {{"Bridge"}, "Bridge", "Bridge1"},
  };
  for (const Case& c : cases) {
    for (auto& r : LevelFiles::ValidSaves()) LevelFiles::Delete(r.name);
    for (auto& s : c.saved) Save(s);
    EXPECT_EQ(CustomizeManager::GetNextAvailableFile(c.name), c.expected) << c.name;
  }
}

TEST_F(LevelFolder, PastNinetyEightTheNumbersGoOnRatherThanReuseTheName) {
  Save("A");
  // With A1 to A98 taken, the test fixes no exact result, only that it is neither the bare name
  // nor one already saved.
  for (int i = 1; i <= 98; ++i) Save("A" + std::to_string(i));
  std::string next = CustomizeManager::GetNextAvailableFile("A");
  EXPECT_NE(next, "A");
  EXPECT_FALSE(LevelFiles::Exists(next));
}

TEST_F(LevelFolder, NamesNeverLeaveTheFolderAndCaseNeverSharesAFile) {
  for (std::string name : {"../x", "a/b", "Castle", "castle", "..", "\\:*"}) Save(name);
  for (auto& entry : fs::directory_iterator(root / "levels")) {
    EXPECT_EQ(entry.path().parent_path(), root / "levels");
    EXPECT_TRUE(entry.path().filename().string().ends_with(".level.json"));
  }
  EXPECT_FALSE(fs::exists(root / "x"));
  // Names come back exactly as given, though a file name cannot hold the slash in two of them. The
  // order is by bytes: dots, capitals, backslash, small letters.
  EXPECT_EQ(Names(), (std::vector<std::string>{"..", "../x", "Castle", "\\:*", "a/b", "castle"}));
}

TEST_F(LevelFolder, DamagedOrForeignFilesStayOutOfTheList) {
  Save("Good");
  auto folder = root / "levels";
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(folder / LevelFiles::FileNameFor(name), std::ios::binary) << bytes;
  };
  std::string good = *eng_test_read(folder / LevelFiles::FileNameFor("Good"));
  write("Cut", good.substr(0, good.size() / 2));
  std::string home = good;
  home.replace(home.find("MainCustom"), 10, "Home");
  write("Home", home);
  std::string big = good;
  big.insert(big.size() - 2, ",\"screenshot\":\"" + std::string(5 * 1024 * 1024, 'A') + "\"");
  write("Big", big);
  std::string other = good;  // a file whose content names another level
  write("Other", other);
  // Fields of the wrong type are refused, never thrown out of the list.
  auto mistyped = [&](const std::string& name, const std::string& from, const std::string& to) {
    LevelData d;
    // The level carries the name it is filed under, so a mismatch of names cannot be what keeps it
    // out; only the swapped field is left.
    d.name = name;
    d.objects.push_back({});
    d.objects[0].kind = "block";
    d.objects[0].templateName = "Block";
    // The text searched for must match Serialize's spacing and quotes exactly; the ASSERT below
    // catches a change of format that would leave the file intact.
    std::string text = LevelFiles::Serialize(d);
    ASSERT_NE(text.find(from), std::string::npos) << from;
    write(name, text.replace(text.find(from), from.size(), to));
  };
  // Each swap keeps the JSON well formed, so the refusal has to come from checking the field's
  // type, not from the syntax.
  mistyped("Kind", "\"block\"", "0");
  mistyped("Active", "\"active\": true", "\"active\": 1");
  mistyped("Format", "\"ragdoll-level\"", "[]");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Good"}));
}

TEST_F(LevelFolder, FailedWriteLeavesTheOldFileByteForByte) {
  LevelData d;
  d.name = "B";
  d.objects.push_back({});
  d.objects[0].templateName = "Block";
  ASSERT_TRUE(LevelFiles::Write(d, true, nullptr));
  auto path = root / "levels" / LevelFiles::FileNameFor("B");
  std::string before = *eng_test_read(path);
  // A disk that takes no more than a few bytes: every write of the new file fails.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit tiny = old;
  // Only the soft limit drops; the hard one stays, so the old value can be set again. Going past
  // the limit raises SIGXFSZ, which ends the process by default; with the signal ignored, the
  // write returns an error instead.
  tiny.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  // The new content must differ from the old, or an overwrite that went through would look like
  // one that failed.
  for (int i = 0; i < 20; ++i) d.objects.push_back(d.objects[0]);
  std::string error;
  // The limit holds for the whole process, the test's own output files included, so the result is
  // kept and checked only after the limit is back.
  bool ok = LevelFiles::Write(d, false, &error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(ok);
  EXPECT_EQ(*eng_test_read(path), before);
  EXPECT_EQ(Names(), (std::vector<std::string>{"B"}));
  for (auto& entry : fs::directory_iterator(root / "levels")) EXPECT_EQ(entry.path(), path);  // no temporary left
}

TEST(LevelFile, RoundTripKeepsEveryFieldAndRefusesBadNumbers) {
  LevelData d;
  d.name = "Test";
  d.created = 100;
  d.totalPlaySeconds = 59;
  SavedObject b;
  b.kind = "block";
  b.templateName = "Block";
  b.position = {0.5f, 0.5f};
  b.rotation = 30;
  b.scale = {-1, 1};
  b.colliderEnabled = true;
  b.colliderSize = {5, 3};
  SavedObject item;
  item.templateName = "TNTItem";
  item.rotationSpeed = 0.5f;
  item.itemScale = eng::Vec2{-1, 1};
  d.objects = {b, item};
  auto back = LevelFiles::Parse(LevelFiles::Serialize(d), nullptr);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->objects.size(), 2u);
  EXPECT_EQ(back->objects[0].colliderSize, (eng::Vec2{5, 3}));
  EXPECT_NEAR(back->objects[0].rotation, 30, 1e-4);
  EXPECT_EQ(back->objects[0].scale, (eng::Vec2{-1, 1}));
  EXPECT_FLOAT_EQ(back->objects[1].rotationSpeed, 0.5f);
  EXPECT_EQ(*back->objects[1].itemScale, (eng::Vec2{-1, 1}));
  std::string text = LevelFiles::Serialize(d);
  std::string zeroSpeed = text;
  // The 20 characters replaced are the key, the colon, the space and 0.5. A speed of zero is
  // mended to 1 and the level still loads.
  zeroSpeed.replace(zeroSpeed.find("\"rotationSpeed\": 0.5"), 20, "\"rotationSpeed\": 0.0");
  auto clamped = LevelFiles::Parse(zeroSpeed, nullptr);
  ASSERT_TRUE(clamped);
  EXPECT_FLOAT_EQ(clamped->objects[1].rotationSpeed, 1);  // never 3 / 0
  std::string huge = text;
  // The list now starts with 1e300, which a double holds but a float, ending near 3.4e38, does
  // not, and it has three numbers. Here the whole file is refused.
  huge.replace(huge.find("\"colliderSize\": ["), 17, "\"colliderSize\": [1e300, ");
  EXPECT_FALSE(LevelFiles::Parse(huge, nullptr));
}

TEST(LoadPartText, TimeShowsInItsLargestUnitAndDatesHaveNoLeadingZeros) {
  LoadPart row;
  row._days = "DAYS";
  row.hours = "Hours";
  row.mins = "MINS";
  row.secds = "secondLoad";
  // The largest unit that is not zero is shown and the rest is dropped: the 5 hours here, the 59
  // seconds in the last case.
  EXPECT_EQ(row.FormatTotal(2 * 86400 + 5 * 3600), "2 DAYS");
  EXPECT_EQ(row.FormatTotal(59), "59 secondLoad");
  EXPECT_EQ(row.FormatTotal(3600 * 3 + 59), "3 Hours");
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 0;
  tm.tm_mday = 5;
  // Noon keeps the date the same even if the conversion to local time shifts by an hour. Months
  // count from 0, so the expected text is day first.
  tm.tm_hour = 12;
  EXPECT_EQ(LoadPart::FormatDate(std::mktime(&tm)), "5/1/2026");
}

TEST(BlockMesh, CornersGiveTheMeshOrderAndClockwiseTriangles) {
  // From the first corner the order runs up, across and down, clockwise with y pointing up. The
  // two triangles share the diagonal from 0 to 2.
  auto mesh = DrawRectangle::RectangleMesh({-1, -1}, {1, 1}, eng::Color::White());
  EXPECT_EQ(mesh->vertices, (std::vector<eng::Vec2>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}));
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(mesh->name, "Rectangle");
  // A drag with no extent still gives a mesh, only without triangles.
  EXPECT_TRUE(DrawRectangle::RectangleMesh({2, 2}, {2, 2}, eng::Color::White())->triangles.empty());
}

TEST(ResizeSigns, RightEdgeDragOfAnUnrotatedItemAndTheNinetyDegreeCase) {
  eng::World world;
  auto* o = world.CreateObject("item");
  ResizeVariable right(o, 0.5f * 40, 0);
  // The constructor gets half the drag of 40, and DeltaX halves that 20 again. With no rotation
  // the second argument feeds DeltaX as well, as the -10 below shows.
  EXPECT_FLOAT_EQ(right.DeltaX(), 10);  // d / 4
  ResizeVariable up(o, 0, -0.5f * 40);   // the right handle dragged straight up
  EXPECT_FLOAT_EQ(up.DeltaX(), -10);
  o->localRotation = 90;
  ResizeVariable left(o, 0.5f * -40, 0.5f * 0);  // top edge dragged left
  // A quarter turn puts the item's top edge on the left, so a pull to the left has to come out as
  // a positive DeltaY.
  EXPECT_EQ(left.RightY(), -1);
  EXPECT_GT(left.DeltaY(), 0);
}

TEST(ShapeComponents, CircleTriangleAndSpriteFollowTheirPoints) {
  eng::World world;
  auto circleMesh = DrawCircle::CircleMesh({}, {1, 0}, eng::Color::White());
  EXPECT_EQ(circleMesh->vertices.size(), 45u);
  // A fan over 45 vertices has 45 - 2 = 43 triangles.
  EXPECT_EQ(circleMesh->triangles.size(), 43u * 3);
  EXPECT_EQ(circleMesh->name, "Circle");

  auto* c = world.CreateObject("circle");
  c->AddComponent<eng::MeshFilter>();
  auto* collider = c->AddComponent<eng::CircleCollider2D>(0.1f);
  auto* circle = c->AddComponent<DrawCircle>();
  circle->AddVertex({1, 1});
  // The first point is the centre and the second lies on the rim: 3 across and 4 up give radius 5,
  // replacing the 0.1.
  circle->AddVertex({4, 5});
  EXPECT_TRUE(circle->ShapeFinished());
  EXPECT_EQ(c->position(), (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(collider->radius(), 5);
  circle->AddVertex({9, 9});  // finished: no third point
  EXPECT_FLOAT_EQ(collider->radius(), 5);

  auto* t = world.CreateObject("triangle");
  t->AddComponent<eng::MeshFilter>();
  auto* poly = t->AddComponent<eng::PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}});
  auto* tri = t->AddComponent<DrawTriangle>();
  // The object moves to the mean of the corners, (3 / 3, 3 / 3) = (1, 1), and the collider's
  // points are kept relative to it, so (3, 0) becomes (2, -1).
  for (Vec2 p : {Vec2{0, 0}, Vec2{3, 0}, Vec2{0, 3}}) tri->AddVertex(p);
  EXPECT_TRUE(tri->ShapeFinished());
  EXPECT_EQ(t->position(), (Vec2{1, 1}));
  EXPECT_EQ(poly->points(), (std::vector<Vec2>{{-1, -1}, {2, -1}, {-1, 2}}));
  EXPECT_EQ(t->GetComponent<eng::MeshFilter>()->mesh->triangles.size(), 3u);
  tri->SimulatingPhysics(true);
  EXPECT_TRUE(tri->SimulatingPhysics());

  auto* parent = world.CreateObject("item");
  parent->AddComponent<eng::BoxCollider2D>(Vec2{2, 1});
  auto* line = parent->AddComponent<eng::LineRenderer>();
  line->SetPositionCount(4);
  auto* child = world.CreateObject("look", parent);
  auto* look = child->AddComponent<eng::ShapeRenderer>();
  child->AddComponent<DrawSprite>();
  // DrawSprite does its work during the frame: the child takes the parent's 2 by 1 box as its
  // size, and the parent's line gets the box corners, clockwise from the top left.
  world.Frame(0.02f);
  EXPECT_EQ(look->size, (Vec2{2, 1}));
  EXPECT_EQ(line->points, (std::vector<Vec2>{{-1, 0.5f}, {1, 0.5f}, {1, -0.5f}, {-1, -0.5f}}));
}

TEST_F(LevelFolder, NineSavesPageByFourAndEveryLevelStaysReachableAfterADelete) {
  for (int i = 0; i < 9; ++i) Save("L" + std::to_string(i));
  eng::World world;
  world.SetStore(eng::KeyValueStore::OpenInMemory().store);
  // This root hides the fixture's folder path of the same name for the rest of the test.
  auto* root = world.CreateObject("menu");
  auto* menu = root->AddComponent<CustomLevelMenu>();
  // The four anchors set the page size, so nine saves fill pages of 4, 4 and 1. actualPage counts
  // from 0, the text from 1.
  for (int i = 0; i < 4; ++i) menu->PointsToLoadPrefabs.push_back(world.CreateObject("anchor", root));
  menu->PrefabToLoad = [&world](eng::GameObject& anchor) {
    auto* row = world.CreateObject("row", &anchor)->AddComponent<LoadPart>();
    row->Title = row->gameObject().AddComponent<eng::UIText>();
    return row;
  };
  menu->PagesInfoText = root->AddComponent<eng::UIText>();
  menu->NextBack = {world.CreateObject("back", root), world.CreateObject("next", root)};
  world.Frame(0.02f);
  auto shown = [&] {
    std::vector<std::string> names;
    for (auto& r : menu->allLoadParts)
      if (r->gameObject().activeSelf()) names.push_back(r->Title->text);
    return names;
  };
  EXPECT_EQ(menu->PagesInfoText->text, "[ 1/3 ]");
  EXPECT_FALSE(menu->NextBack[0]->activeSelf());
  menu->Next();
  menu->Next();
  EXPECT_EQ(menu->PagesInfoText->text, "[ 3/3 ]");
  EXPECT_EQ(shown().size(), 1u);
  EXPECT_TRUE(menu->NextBack[1]->activeSelf());
  menu->Next();  // the last page: nothing happens
  EXPECT_EQ(menu->actualPage, 2);
  // The name is read before the delete, since afterwards the rows show another page.
  std::string last = shown()[0];
  // Deleting the only level of page 3 leaves two pages; the menu shows the last.
  menu->allLoadParts[0]->DeleteFileScene();
  EXPECT_EQ(menu->actualPage, 1);
  EXPECT_EQ(menu->PagesInfoText->text, "[ 2/2 ]");
  EXPECT_FALSE(LevelFiles::Exists(last));
  std::vector<std::string> all;
  // Page 1 and then page 2 are gathered; 4 + 4 rows account for all the saves that are left.
  menu->Back();
  for (auto& n : shown()) all.push_back(n);
  menu->Next();
  for (auto& n : shown()) all.push_back(n);
  EXPECT_EQ(all.size(), 8u);
}

// Files reached through links are not level files of this folder: a link to
// a level elsewhere is neither listed nor played, and its target is never
// even opened (watched with inotify).
TEST_F(LevelFolder, LinksOutOfTheFolderAreNeverFollowed) {
  auto folder = root / "levels";
  auto outside = root / "elsewhere";
  fs::create_directories(outside);
  Save("Away");
  // Away is written as a proper level and then moved out, so its name and content would pass;
  // being a link is what must keep it out.
  fs::rename(folder / LevelFiles::FileNameFor("Away"), outside / LevelFiles::FileNameFor("Away"));
  fs::create_symlink(outside / LevelFiles::FileNameFor("Away"), folder / LevelFiles::FileNameFor("Away"));
  fs::create_symlink("/etc/passwd", folder / LevelFiles::FileNameFor("System"));
  Save("Real");

  // Without IN_NONBLOCK the read below would wait for good when no event comes; with it, an empty
  // queue returns -1 at once.
  int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // The watch is on the target itself and is set after the save and the move, so only an open made
  // by the calls below can be reported.
  ASSERT_GE(::inotify_add_watch(watch, (outside / LevelFiles::FileNameFor("Away")).c_str(), IN_OPEN), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"Real"});
  EXPECT_FALSE(LevelFiles::Read("Away"));
  EXPECT_FALSE(LevelFiles::Read("System"));
  EXPECT_TRUE(LevelFiles::Read("Real"));
  char events[4096];
  EXPECT_LE(::read(watch, events, sizeof events), 0) << "the link's target was opened";
  ::close(watch);
}

// A save killed between its write and its rename leaves a hidden temporary;
// reading the folder removes it, but not one a live process may still be writing.
TEST_F(LevelFolder, TemporariesOfKilledSavesAreRemovedWhenTheFolderIsRead) {
  Save("Kept");
  auto folder = root / "levels";
  // The child gives a process id that is no longer in use. It must be waited for, as an ended
  // child keeps its id until then, and _exit skips the exit handlers and buffers copied from the
  // test.
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  std::string file = LevelFiles::FileNameFor("Kept");
  // The process id in the name decides: this one belongs to the ended child, the next to the
  // running test.
  std::string killed = "." + file + ".tmp-" + std::to_string(child) + "-0";
  std::string writing = "." + file + ".tmp-" + std::to_string(::getpid()) + "-7";
  std::ofstream(folder / killed) << "{\"half";
  std::ofstream(folder / writing) << "{\"half";
  // Listing is what clears the folder, so it has to come before the checks on the files.
  EXPECT_EQ(Names(), std::vector<std::string>{"Kept"});
  EXPECT_FALSE(fs::exists(folder / killed));
  EXPECT_TRUE(fs::exists(folder / writing));
  EXPECT_TRUE(fs::exists(folder / file));
}

}  // namespace
