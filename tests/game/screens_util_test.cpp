// The screens' shared utilities: parsing, timer tweens and sequences, and
// the small components.
#include <gtest/gtest.h>

#include "engine/anim/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/screens/buttons_controller.h"
#include "game/screens/info_start.h"
#include "game/screens/integer_extensions.h"
#include "game/screens/is_destroyed.h"
#include "game/screens/qaz_util.h"
#include "game/screens/scroll_view_item.h"

namespace {

// One bad piece rejects the whole list, so "1,x,3" and "2.5" both answer nullopt. Empty pieces are
// dropped at the end but not between numbers: "1,2,3,," gives three values while "1,,3" gives
// none. An empty text is nullopt as well, not an empty vector.
TEST(ScreensUtil, ParsingTable) {
  using Ints = std::optional<std::vector<int>>;
  struct ListCase {
    const char* text;
    Ints ints;
  };
  const ListCase lists[] = {
      {"1,2,3,,", std::vector<int>{1, 2, 3}},
      {"-4,0,17", std::vector<int>{-4, 0, 17}},
      {"5", std::vector<int>{5}},
      {"1,x,3", std::nullopt},
      {"1,,3", std::nullopt},
      {"2.5", std::nullopt},
      {"", std::nullopt},
  };
  for (const ListCase& c : lists) EXPECT_EQ(Qaz::Util::StringToInts(c.text), c.ints) << "'" << c.text << "'";

  // ParseInt answers the caller's fallback for anything it can't read, here 7. ParseNullableInt
  // has no fallback and splits the failures: a text that isn't a number gives 0, while an empty or
  // absent one gives nullopt.
  EXPECT_EQ(IntegerExtensions::ParseInt("42", 7), 42);
  EXPECT_EQ(IntegerExtensions::ParseInt("4 2", 7), 7);
  EXPECT_EQ(IntegerExtensions::ParseInt("", 7), 7);
  EXPECT_EQ(IntegerExtensions::ParseNullableInt(std::string_view("12")), 12);
  EXPECT_EQ(IntegerExtensions::ParseNullableInt(std::string_view("twelve")), 0);
  EXPECT_EQ(IntegerExtensions::ParseNullableInt(std::string_view("")), std::nullopt);
  EXPECT_EQ(IntegerExtensions::ParseNullableInt(std::nullopt), std::nullopt);
}

struct ScreensUtilWorld : ::testing::Test {
  // A power of two, so the frame times add up without rounding: 16 frames are exactly 0.25 s, and
  // the sequence boundaries below fall on whole frames.
  static constexpr float kDt = 1 / 64.0f;
  eng::World world;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kDt);
  }
};

TEST_F(ScreensUtilWorld, TimersLastAtLeastAHundredthAndSequencesAddUp) {
  world.Frame(kDt);
  // Zero and negative durations are both raised to 0.01 s, less than one frame of 0.015625 s, so
  // the start and the end callbacks run in the same frame.
  for (float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    bool started = false, done = false;
    eng::Tween t = Qaz::Util::Tween(duration, [&] { started = true; }, [&] { done = true; });
    EXPECT_FLOAT_EQ(t.duration(), 0.01f);
    Frames(1);  // one frame of 1/64 s covers it
    EXPECT_TRUE(started && done);
  }
  std::vector<std::string> order;
  eng::TweenSequence s = Qaz::Util::Sequence(0.25f, [&] { order.push_back("first start"); },
                                             [&] { order.push_back("first end"); });
  // Append starts after what is already there, so the second timer runs from 0.25 to 0.75 s. Join
  // starts together with the timer appended last, so the joined one runs from 0.25 to 0.375 s: it
  // ends before the second and adds nothing to the total of 0.75 s.
  Qaz::Extension::Append(s, 0.5f, [&] { order.push_back("second start"); }, [&] { order.push_back("second end"); });
  Qaz::Extension::Join(s, 0.125f, [&] { order.push_back("joined start"); }, [&] { order.push_back("joined end"); });
  EXPECT_FLOAT_EQ(s.duration(), 0.75f);
  Frames(64);
  EXPECT_TRUE(s.IsComplete());
  const std::vector<std::string> expected = {"first start", "first end", "second start", "joined start", "joined end",
                                             "second end"};
  EXPECT_EQ(order, expected);
}

TEST_F(ScreensUtilWorld, InfoStartAnswersTheLastAngleFoundForAnUnknownKey) {
  auto* info = world.CreateObject("info")->AddComponent<InfoStart>();
  info->infoStarts = {{"up", 90}, {"left", 180}, {"up", 45}};
  // The component keeps the last angle it found between calls, so the order of these calls
  // matters: the same unknown key answers 0 before any hit and 180 after "left".
  EXPECT_EQ(info->_getInfo("nothing"), 0);
  EXPECT_EQ(info->_getInfo("left"), 180);
  EXPECT_EQ(info->_getInfo("nothing"), 180);
  EXPECT_EQ(info->_getInfo("up"), 90);  // the first record of a key
}

TEST_F(ScreensUtilWorld, IsDestroyedTellsAGoneTargetFromAnUnsetReference) {
  eng::GameObject* o = world.CreateObject("target");
  eng::Ref<eng::GameObject> set = o, unset;
  EXPECT_FALSE(IsDestroyed(set));
  EXPECT_FALSE(IsDestroyed(unset));
  // The frame after Destroy lets the removal finish. From then on neither reference leads to an
  // object, yet only the one that was once assigned counts as destroyed.
  world.Destroy(o);
  Frames(1);
  EXPECT_TRUE(IsDestroyed(set));
  EXPECT_FALSE(IsDestroyed(unset));
}

TEST_F(ScreensUtilWorld, DestroyChildrenEmptiesTheHierarchyAtOnceOptionallyByType) {
  eng::GameObject* list = world.CreateObject("list");
  auto* holder = list->AddComponent<eng::Component>();
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* c = world.CreateObject("row" + std::to_string(i), list);
    // The odd rows, row1 and row3, carry the component, so the typed call must leave row0 and row2
    // in their old order.
    if (i % 2) c->AddComponent<InfoStart>();
  }
  Qaz::Util::DestroyChildren<InfoStart>(*holder);
  ASSERT_EQ(list->childCount(), 2);
  EXPECT_EQ(list->GetChild(0)->name, "row0");
  EXPECT_EQ(list->GetChild(1)->name, "row2");
  Qaz::Util::DestroyChildren(*holder);
  // Checked before any frame has run: the children have to leave the hierarchy inside the call
  // itself, so that a list can be refilled at once. The frame after it shows that the objects
  // leave the world too, with only "list" remaining.
  EXPECT_EQ(list->childCount(), 0);
  Frames(1);
  EXPECT_EQ(world.Find("row0"), nullptr);
  EXPECT_EQ(world.objects().size(), 1u);
}

TEST_F(ScreensUtilWorld, ATabHandsItsContentAndRangeToTheListWhichClampsItsHeight) {
  eng::GameObject* canvas = world.CreateObject("canvas");
  canvas->AddComponent<eng::Canvas>();
  eng::GameObject* listObj = world.CreateObject("list", canvas);
  listObj->AddComponent<eng::UIRect>();
  auto* scroll = listObj->AddComponent<eng::UIScrollView>();
  auto* item = listObj->AddComponent<ScrollViewItem>();
  eng::GameObject* content = world.CreateObject("content", listObj);
  auto* rect = content->AddComponent<eng::UIRect>();
  auto* other = world.CreateObject("otherContent", listObj);
  auto* tab = world.CreateObject("tab", canvas)->AddComponent<ButtonsController>();
  auto* label = tab->gameObject().AddComponent<eng::UIText>();
  tab->text = label;
  // The tab's label is the content object it switches on and off; its caption is the text member.
  tab->label = content;
  tab->scrollViewItem = item;
  tab->minMax = {-50, 300};
  tab->activeColor = eng::Color(1, 0.8f, 0, 1);
  auto* otherTab = world.CreateObject("otherTab", canvas)->AddComponent<ButtonsController>();
  otherTab->label = other;

  tab->ChangeColor(true);
  // Switching a tab off only hides its own content. The list must still hold the first tab's rect
  // afterwards, as the next two checks show.
  otherTab->ChangeColor(false);
  EXPECT_EQ(item->rectContent.Get(), rect);
  EXPECT_EQ(scroll->content(), rect);
  EXPECT_EQ(label->color.g, 0.8f);
  EXPECT_TRUE(content->activeSelf());
  EXPECT_FALSE(other->activeSelf());
  // The range applies to y alone: 500 is pulled down to 300, -80 up to -50, and 120 lies inside
  // and stays. The x of 7 must come through each round unchanged.
  for (auto [y, clamped] : {std::pair{500.0f, 300.0f}, {-80.0f, -50.0f}, {120.0f, 120.0f}}) {
    rect->SetLocalPosition({7, y});
    Frames(1);
    EXPECT_EQ(rect->localPosition().y, clamped);
    EXPECT_EQ(rect->localPosition().x, 7);
  }
  tab->ChangeColor(false);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_EQ(label->color.r, tab->disabledColor.r);
}

}  // namespace
