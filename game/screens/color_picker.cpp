/*
 * Runs the picker through its four states: a touch starts the growth, the finished animation makes
 * the colours pickable, and a cancel shrinks it again. Each update handles the frame's input
 * events first and animates after them. The current size drives both the drawing and the hit
 * tests, so the touch areas follow what is seen. TempColor follows the touch while SelectedColor
 * keeps the colour in force until a release applies the new one. StartShowNOW has to set the
 * geometry before the picker can be drawn or touched.
 */
#include "game/screens/color_picker.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/ui/imgui_frame.h"
#include "engine/ui/ui_raycast.h"
#include "game/screens/home_scripts.h"
#include "game/state/music.h"

namespace {

constexpr float kShadeHideDelay = 0.1f;  // real seconds

eng::Rgba8 PixelBottomUp(const eng::Image& image, int column, int rowFromBottom) {
  // Touches on the far edges would index one past the texture: clamp into it.
  column = std::clamp(column, 0, image.width - 1);
  rowFromBottom = std::clamp(rowFromBottom, 0, image.height - 1);
  // At counts rows from the top: in an image 100 pixels high, row 0 from the bottom is row 99.
  return image.At(column, image.height - 1 - rowFromBottom);
}

ImU32 Col(eng::Rgba8 c) { return IM_COL32(c.r, c.g, c.b, c.a); }

}  // namespace

void ColorPicker::OnStart() {
  if (auto* o = _loadingScript.Get()) o->SetActive(false);
  isshow = 0;
  if (auto* o = BlackArea.Get()) o->SetActive(true);
  swatch_.Set(0, 0, TempColor);
  // Called last, so a colour the receiver hands back through NotifyColor replaces the swatch set
  // above.
  if (receiver) receiver->OnGetColor(*this);
}

void ColorPicker::OnDestroy() {
  // Another picker may have opened since, and its entry must stay.
  if (activeColorPicker.Get() == this) activeColorPicker = nullptr;
}

void ColorPicker::StartShowNOW() {
  // On a screen 720 pixels high x is 45: the closed square is 45 wide, the open one 540, and the
  // corner sits at 22 because the halving is done in integers.
  const int x = world().screenHeight() / 16;
  sizeFull = world().screenHeight() - 4 * x;
  sizeHidden = x;
  sizeCurr = float(x);
  startPos = {float(x / 2), float(x / 2)};
  uiScale = std::max(1.0f, float(world().screenHeight()) / 720.0f);
  isshow = 1;
}

void ColorPicker::NotifyColor(eng::Rgba8 color) {
  TempColor = SelectedColor = color;
  swatch_.Set(0, 0, color);
  ShowTexts(color);
}

void ColorPicker::ShowTexts(eng::Rgba8 c) {
  txtR = std::to_string(c.r);
  txtG = std::to_string(c.g);
  txtB = std::to_string(c.b);
  txtA = std::to_string(c.a);
  valR = c.r / 255.0f;
  valG = c.g / 255.0f;
  valB = c.b / 255.0f;
  valA = c.a / 255.0f;
}

bool ColorPicker::InsideSquare(eng::Vec2 p) const {
  const float s = sizeCurr;
  return s > 0 && p.x >= startPos.x && p.x <= startPos.x + s && p.y >= startPos.y && p.y <= startPos.y + s;
}

bool ColorPicker::InsideStrip(eng::Vec2 p) const {
  const float s = sizeCurr;
  // The strip grows with the square: 16 pixels high at full size, 8 at half size. Draw uses the
  // same formula, so the two must change together.
  const float h = sizeFull > 0 ? alphaGradientHeight * s / float(sizeFull) : 0;
  // The top edge is excluded, so the line shared with the square belongs to the square alone.
  return s > 0 && p.x >= startPos.x && p.x <= startPos.x + s && p.y > startPos.y + s && p.y <= startPos.y + s + h;
}

// The closed square sits in a corner a panel's shade may spread over: there
// the panel is on top, so the square is neither drawn nor opened.
bool ColorPicker::CoveredWhileClosed() const {
  if (mState != ESTATE::Hidden) return false;
  const eng::Vec2 centre{startPos.x + sizeCurr / 2, startPos.y + sizeCurr / 2};
  return !eng::UIRaycastAll(world(), centre).empty();
}

bool ColorPicker::InsideColumns(eng::Vec2 p) const {
  const float s = sizeCurr, px = startPos.x, py = startPos.y;
  auto in = [&](float x, float y, float w, float h) { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; };
  const float k = uiScale;
  // Two boxes side by side to the right of the square: at scale 1 they span 10 to 50 and 50 to 110
  // pixels from its edge, both from 30 to 170 below its top.
  return in(px + s + 10 * k, py + 30 * k, 40 * k, 140 * k) || in(px + s + 50 * k, py + 30 * k, 60 * k, 140 * k);
}

void ColorPicker::OnUpdate() {
  for (const eng::InputEvent& e : world().input.frameEvents()) {
    using Kind = eng::InputEvent::Kind;
    if (e.kind != Kind::PointerDown && e.kind != Kind::PointerMove && e.kind != Kind::PointerUp) continue;
    // Worked out before held_ changes: a move is a drag only when an earlier down has not been
    // released.
    const bool drag = e.kind == Kind::PointerMove && held_;
    if (e.kind == Kind::PointerDown) held_ = true;
    if (e.kind == Kind::PointerUp) held_ = false;
    Handle(e, drag);
    if (!gameObject().activeInHierarchy()) return;  // applied: the picker is gone
  }
  // Unscaled time keeps the picker moving while the game's time scale is 0.
  Animate(world().time.unscaledDeltaTime);
}

void ColorPicker::Handle(const eng::InputEvent& e, bool drag) {
  using Kind = eng::InputEvent::Kind;
  const eng::Vec2 p = e.position;
  if (mState == ESTATE::Hidden) {
    ColorPicker* other = activeColorPicker.Get();
    const bool otherBusy = other && other != this && other->mState != ESTATE::Hidden;
    // A press alone does not open the picker; a move over the square or the release does. The
    // state is Showing from then on, so the release that opened it is not also taken as the one
    // that applies a colour.
    if (e.kind != Kind::PointerDown && InsidePicker(p) && !otherBusy && !CoveredWhileClosed()) {
      mState = ESTATE::Showing;
      activeColorPicker = this;
      dt = 0;
      if (auto* o = BlackArea.Get()) o->SetActive(true);
      if (auto* home = _homeScript.Get()) home->ShowBlackAnimation();
    }
    return;
  }
  // Input is ignored while the square grows or shrinks.
  if (mState != ESTATE::Showed) return;
  if (e.kind == Kind::PointerUp) {
    ApplyColor();
    return;
  }
  // A drag that leaves the picker does not cancel it. The release was handled above, so it applies
  // the colour wherever it happens.
  if (!drag && !InsidePicker(p)) {  // a down or a move outside
    swatch_.Set(0, 0, SelectedColor);
    TempColor = SelectedColor;
    ShowTexts(SelectedColor);
    StartSequence(HideShadeLater());
    mState = ESTATE::Hidding;
    dt = 0;
    return;
  }
  Pick(p);
}

// A drag only moves the choice: the swatch and the texts follow it, the up applies it.
void ColorPicker::Pick(eng::Vec2 p) {
  const float s = sizeCurr, px = startPos.x, py = startPos.y;
  if (InsideSquare(p)) {
    const int col = int((p.x - px) * float(colorSpace.width) / s);
    // The row is counted from the bottom here and turned back in PixelBottomUp. With s = 540 and
    // an image 256 high, a touch 270 pixels down gives row 127 from the bottom, which is read as
    // row 128 from the top.
    const int row = colorSpace.height - 1 - int((p.y - py) * float(colorSpace.height) / s);
    // All four channels are taken, so a pick in the square also replaces an alpha chosen on the
    // strip.
    TempColor = PixelBottomUp(colorSpace, col, row);
  } else if (InsideStrip(p)) {
    const int col = int((p.x - px) * float(alphaGradient.width) / s);
    const int row = alphaGradient.height - 1 - int((p.y - py - s) * float(alphaGradient.height) / s);
    // The strip changes the alpha alone and leaves the chosen red, green and blue.
    TempColor.a = PixelBottomUp(alphaGradient, col, row).r;
  } else if (InsideColumns(p)) {
    return;
  } else {
    swatch_.Set(0, 0, SelectedColor);
    return;
  }
  swatch_.Set(0, 0, TempColor);
  ShowTexts(TempColor);
}

// The shade goes 0.1 seconds after a cancel, while the square, at the default 0.25 seconds, is
// still shrinking.
eng::Sequence ColorPicker::HideShadeLater() {
  co_await eng::WaitRealSeconds(kShadeHideDelay);
  if (auto* o = BlackArea.Get()) o->SetActive(false);
}

void ColorPicker::Animate(float unscaledDelta) {
  if (mState != ESTATE::Showing && mState != ESTATE::Hidding) return;
  dt += unscaledDelta;
  const float t = std::clamp(dt / animTime, 0.0f, 1.0f);
  const float from = float(mState == ESTATE::Showing ? sizeHidden : sizeFull);
  const float to = float(mState == ESTATE::Showing ? sizeFull : sizeHidden);
  // Halfway from 45 to 540 the size is 292.5. The clamp on t makes a long last frame end exactly
  // on the target size.
  sizeCurr = from + (to - from) * t;
  if (dt / animTime >= 1) mState = mState == ESTATE::Showing ? ESTATE::Showed : ESTATE::Hidden;
}

void ColorPicker::ApplyColor() {
  SelectedColor = TempColor;
  // Without a receiver the choice is kept but the picker stays open and no scene is loaded.
  if (!receiver) return;
  receiver->OnSetColor(SelectedColor);
  eng::World& w = world();
  // OnUpdate checks for this after each event and skips the rest of the frame's input.
  gameObject().SetActive(false);
  if (Music* player = Music::instance)
    if (auto* source = player->musicAudioSource.Get()) source->Stop();
  if (auto* o = _loadingScript.Get()) o->SetActive(true);
  w.time.timeScale = 1;
  w.LoadScene("Home");
}

void ColorPicker::Draw(eng::DrawList& list, const eng::ViewTransform&) {
  // `isshow` is shared by all pickers, so the size test also keeps out one whose own geometry is
  // not set.
  if (isshow == 0 || sizeCurr <= 0 || CoveredWhileClosed()) return;
  eng::ImGuiFrame frame(list, world().time.unscaledDeltaTime);
  ImDrawList* d = ImGui::GetForegroundDrawList();
  const float s = sizeCurr, px = startPos.x, py = startPos.y;
  const ImU32 title = IM_COL32(int(titleColor.r * 255), int(titleColor.g * 255), int(titleColor.b * 255), 255);
  const float k = uiScale;
  d->AddText(ImGui::GetFont(), titleSize * k, ImVec2(px + s + 40 * k, py - 5 * k), title, Title.c_str());
  d->AddImage(eng::ImGuiFrame::TextureId(swatch_), ImVec2(px + s + 10 * k, py), ImVec2(px + s + 30 * k, py + 20 * k));
  d->AddImage(eng::ImGuiFrame::TextureId(colorSpace), ImVec2(px, py), ImVec2(px + s, py + s));
  const float stripHeight = sizeFull > 0 ? alphaGradientHeight * s / float(sizeFull) : 0;
  d->AddImage(eng::ImGuiFrame::TextureId(alphaGradient), ImVec2(px, py + s), ImVec2(px + s, py + s + stripHeight));
  if (mState == ESTATE::Showed) {
    const std::string channels = "R " + txtR + "\nG " + txtG + "\nB " + txtB + "\nA " + txtA;
    d->AddText(ImGui::GetFont(), titleSize * k, ImVec2(px + s + 10 * k, py + 30 * k), Col({255, 255, 255, 255}),
               channels.c_str());
  }
}

eng::Rect ColorPicker::TitleRect() const {
  // The picker's font is monospaced, its glyphs a little over half as wide as tall.
  constexpr float kGlyphWidth = 0.55f;
  // Position and size repeat the title's AddText call in Draw and must follow any change there. At
  // scale 1 the default title of 12 characters gives a box 132 wide and 20 high.
  const float k = uiScale, size = titleSize * k, x = startPos.x + sizeCurr + 40 * k, y = startPos.y - 5 * k;
  return eng::Rect{{x, y}, {x + size * kGlyphWidth * float(Title.size()), y + size}};
}
