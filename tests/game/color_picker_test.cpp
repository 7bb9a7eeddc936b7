// The theme colour pickers: the immediate-mode picker's geometry and touches,
// the panel picker, and the tinted labels.
#include <tuple>

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/content/color_textures.h"
#include "game/screens/color_picker.h"
#include "game/screens/picker_color_picker.h"
#include "screens_fixture.h"

namespace {

// Each test boots from the Boot scene and starts once Home is up with its picker showing, so the
// scene's own start-up code builds everything under test.
struct ThemePicker : ScreensWorld {
  void SetUp() override {
    ScreensWorld::SetUp();
    // The flag is static and keeps its value between tests. Without the reset, a 1 left by an
    // earlier test could satisfy the wait below before this world's picker is shown.
    ColorPicker::isshow = 0;
    world->LoadSceneNow("Boot");
    ASSERT_TRUE(Until([this] { return InScene("Home") && ColorPicker::isshow == 1; }, 5));
  }
  // Looked up on every call instead of cached, because applying a colour reloads Home. The result
  // is dereferenced unchecked, so a picker must exist in the current scene.
  ColorPicker& picker() { return *world->FindObjectOfType<ColorPicker>(true); }
  // Queues one event and runs one frame, so its effect can be checked as soon as the call returns.
  void Pointer(eng::InputEvent::Kind kind, float x, float y) {
    eng::InputEvent e;
    e.kind = kind;
    e.position = {x, y};
    world->input.Push(e);
    Frames(1);
  }
  // A release 5 pixels inside the corner of the hidden picker opens it, and 0.3 s is enough for it
  // to reach the Showed state. The tests read sizeCurr only after this, when the picker has grown.
  void Open() {
    const eng::Vec2 p = picker().startPos;
    Pointer(eng::InputEvent::Kind::PointerUp, p.x + 5, p.y + 5);
    RealSeconds(0.3);
    ASSERT_EQ(picker().mState, ColorPicker::ESTATE::Showed);
  }
  // Reads the saved channels in r, g, b order. Until a colour is applied they hold the default
  // theme, 0, 128, 255.
  std::array<int, 3> Stored() {
    return {store().GetInt("ColorR"), store().GetInt("ColorG"), store().GetInt("ColorB")};
  }
};

TEST_F(ThemePicker, AFirstRunLabelShowsTheDefaultThemeColour) {
  Tap("btnStartPlay");
  RealSeconds(0.3);
  const eng::Color c = Object("txtMapTitle")->GetComponent<eng::UIText>()->color;
  EXPECT_EQ(c, eng::Color::FromRgb8(0, 128, 255));
  EXPECT_EQ(picker().SelectedColor, (eng::Rgba8{0, 128, 255, 255}));
}

// Uses a bare world with just the picker, so the sizes come from the 1920 by 1080 screen and not
// from a scene. The first frame leaves isshow at 0; StartShowNOW is what turns it to 1, with
// sizeCurr starting at the hidden size of 67.
TEST(ThemePickerGeometry, A1080PixelScreenGivesTheSizesOfItsLayout) {
  eng::World w({1920, 1080, true});
  auto* p = w.CreateObject("Picker")->AddComponent<ColorPicker>();
  w.Frame(1 / 64.0f);
  EXPECT_EQ(ColorPicker::isshow, 0);
  p->StartShowNOW();
  EXPECT_EQ(ColorPicker::isshow, 1);
  EXPECT_EQ(p->sizeHidden, 67);
  EXPECT_EQ(p->sizeFull, 812);
  EXPECT_FLOAT_EQ(p->sizeCurr, 67);
  EXPECT_EQ(p->startPos, (eng::Vec2{33, 33}));
}

TEST_F(ThemePicker, ATapOnAPureRedPixelStoresItAndReloadsHome) {
  Open();
  const eng::Vec2 p = picker().startPos;
  // Taken after the boot and the opening, so a higher count later can only come from applying the
  // colour.
  const long loads = world->sceneLoadCount();
  Pointer(eng::InputEvent::Kind::PointerDown, p.x + 1, p.y + 1);  // the top-left corner: hue 0, full brightness
  EXPECT_EQ(picker().TempColor, (eng::Rgba8{255, 0, 0, 255}));
  // The press only previews into TempColor. Storing and reloading wait for the release.
  EXPECT_EQ(world->sceneLoadCount(), loads);
  Pointer(eng::InputEvent::Kind::PointerUp, p.x + 1, p.y + 1);
  // Pointer has already run the frame that handles the release; one more leaves room for the
  // reload before the store and the scene are checked.
  Frames(1);
  EXPECT_EQ(Stored(), (std::array<int, 3>{255, 0, 0}));
  EXPECT_GT(world->sceneLoadCount(), loads);
  EXPECT_TRUE(InScene("Home"));
}

TEST_F(ThemePicker, APressOutsideCancelsAndStoresNothing) {
  Open();
  const eng::Vec2 p = picker().startPos;
  const float s = picker().sizeCurr;
  // The point is 300 pixels past the right edge but at half the height, so x alone puts it
  // outside.
  Pointer(eng::InputEvent::Kind::PointerDown, p.x + s + 300, p.y + s / 2);
  EXPECT_EQ(picker().mState, ColorPicker::ESTATE::Hidding);
  EXPECT_TRUE(picker().BlackArea->activeSelf());
  RealSeconds(0.15);
  EXPECT_FALSE(picker().BlackArea->activeSelf());  // 0.1 s of real time later
  RealSeconds(0.3);
  EXPECT_EQ(picker().mState, ColorPicker::ESTATE::Hidden);
  EXPECT_FLOAT_EQ(picker().sizeCurr, float(picker().sizeHidden));
  // These are still the default channels: cancelling leaves the stored theme alone.
  EXPECT_EQ(Stored(), (std::array<int, 3>{0, 128, 255}));
}

TEST_F(ThemePicker, ADragFollowsTheColourWithoutApplyingAndEdgesStayInTheTexture) {
  Open();
  const eng::Vec2 p = picker().startPos;
  const float s = picker().sizeCurr;
  const long loads = world->sceneLoadCount();
  Pointer(eng::InputEvent::Kind::PointerDown, p.x + 2, p.y + 2);
  // An offset of s is one step past the last pixel in both directions, so the lookup has to be
  // held inside the texture. The bottom row is black, hence 0, 0, 0 and the text "0".
  Pointer(eng::InputEvent::Kind::PointerMove, p.x + s, p.y + s);  // the far corner: last column, bottom row
  EXPECT_EQ(picker().TempColor, (eng::Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(picker().txtR, "0");
  EXPECT_EQ(world->sceneLoadCount(), loads);
  // The pointer is never released here, so the followed colour stays a preview and neither the
  // store nor the scene changes.
  EXPECT_EQ(Stored(), (std::array<int, 3>{0, 128, 255}));
}

TEST_F(ThemePicker, ThePanelPickerStoresThePixelUnderItsMarker) {
  Tap("btnColor");
  RealSeconds(0.3);
  auto* panel = world->FindObjectOfType<Picker::ColorPicker>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->colorTexture.width, 600);
  // The marker position has its origin at the bottom left while the texture counts rows from the
  // top, so y = 20 is read from row height - 1 - 20.
  panel->SetColor({10, 20});
  const eng::Rgba8 expected = panel->colorTexture.At(10, panel->colorTexture.height - 1 - 20);
  EXPECT_EQ(panel->selectedColor, expected);
  panel->SetColor({600, float(panel->colorTexture.height)});  // the far edge stays inside the texture
  const eng::Rgba8 corner = panel->selectedColor;
  // Unclamped, the position would read column 600 and row -1. It must give column 599, the last of
  // 600, and row 0.
  EXPECT_EQ(corner, panel->colorTexture.At(599, 0));
  Tap("btnApplyColor");
  Frames(1);
  EXPECT_EQ(Stored(), (std::array<int, 3>{corner.r, corner.g, corner.b}));
  EXPECT_TRUE(InScene("Home"));
}

// The chart fills the area between the title and the buttons (less 100 at the
// top and bottom below 3:2), and its marker follows a touch, not a pointer
// passing over it on the way to the apply button.
TEST_F(ThemePicker, ThePanelChartFitsTheScreenAndFollowsOnlyATouch) {
  // The second screen, 1440 by 1080, has a ratio of 1.33, below 3:2, so its chart loses 100 at
  // each end, 200 in all. The first, at 1.78, loses nothing.
  for (auto [width, ratio, inset] : {std::tuple{1920, 1.78f, 0.0f}, std::tuple{1440, 1.33f, 100.0f}}) {
    SCOPED_TRACE(ratio);
    world->SetScreenSize(width, 1080);
    store().SetFloat("scrensize", ratio);
    // Home is loaded again after the size and the ratio are set, so each round of the loop checks
    // a newly built panel.
    world->LoadSceneNow("Home");
    ASSERT_TRUE(Until([this] { return ColorPicker::isshow == 1 && Button("btnColor"); }, 5));
    RealSeconds(0.3);
    Tap("btnColor");
    RealSeconds(0.3);
    auto* chart = Object("ColorChart")->GetComponent<eng::UIRect>();
    const eng::Vec2 area = Object("ColorChartArea")->GetComponent<eng::UIRect>()->size();
    EXPECT_FLOAT_EQ(chart->size().x, area.x);
    EXPECT_FLOAT_EQ(chart->size().y, area.y - 2 * inset);
    auto* panel = world->FindObjectOfType<Picker::ColorPicker>();
    EXPECT_EQ(panel->colorTexture.height, int(chart->size().y));

    const eng::Rect r = chart->screenRect();
    // At 30% of the width and 80% of the height, a point whose colour must differ from the current
    // one; otherwise an ignored press would go unnoticed.
    const eng::Vec2 at{r.min.x + 0.3f * r.Width(), r.min.y + 0.8f * r.Height()};
    const eng::Rgba8 before = panel->selectedColor;
    Pointer(eng::InputEvent::Kind::PointerMove, at.x, at.y);
    EXPECT_EQ(panel->selectedColor, before);
    Pointer(eng::InputEvent::Kind::PointerDown, at.x, at.y);
    // Subtracting the rectangle's minimum moves the local point's origin to the bottom-left
    // corner, which the row flip in the next check relies on.
    const eng::Vec2 local = *chart->ScreenPointToLocal(at) - chart->rect().min;
    EXPECT_EQ(panel->selectedColor, panel->colorTexture.At(int(local.x), panel->colorTexture.height - 1 - int(local.y)));
    EXPECT_NE(panel->selectedColor, before);
    // Ends the touch, so the next screen's pointer move is again one without a press.
    Pointer(eng::InputEvent::Kind::PointerUp, at.x, at.y);
  }
}

}  // namespace
