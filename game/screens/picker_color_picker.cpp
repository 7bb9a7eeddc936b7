/*
 * The chart is resampled once at start; after that the indicator turns the pressed pointer into a
 * point of the chart's rectangle and passes it to SetColor. The choice stays in selectedColor and
 * the view until ApplyColor stores it and loads the home scene. Drawing uses the full chart, while
 * picking reads the resampled copy.
 */
#include "game/screens/picker_color_picker.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/imgui_frame.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/screens/object_color.h"
#include "game/state/music.h"

namespace Picker {

void ColorPicker::OnStart() {
  OnGetColor();
  // The chart resampled to the rectangle's size, so a local point is a pixel.
  const eng::Vec2 size = texture ? texture->size() : eng::Vec2{float(refer.width), float(refer.height)};
  // The minimum of 1 keeps the copy from being empty, so a width of 0 in SetColor means that
  // OnStart has not run yet.
  colorTexture.Resize(std::max(1, int(size.x)), std::max(1, int(size.y)));
  // Integer division picks the source pixel: with a chart 400 wide on a rectangle 100 wide, x 25
  // reads column 100 and the last x, 99, reads 396. An empty chart gives white.
  for (int y = 0; y < colorTexture.height; ++y)
    for (int x = 0; x < colorTexture.width; ++x)
      colorTexture.Set(x, y, refer.width > 0 ? refer.At(x * refer.width / colorTexture.width,
                                                         y * refer.height / colorTexture.height)
                                             : eng::Rgba8{255, 255, 255, 255});
  if (auto* b = apply.Get()) {
    b->onClick.Clear();
    // The handler holds a Ref and checks it at the click, so it does not reach a picker that has
    // been destroyed.
    b->onClick.Subscribe([self = eng::Ref<ColorPicker>(this)] {
      if (auto* p = self.Get()) p->ApplyColor();
    }, this);
  }
}

void ColorPicker::OnGetColor() {
  selectedColor = StoredThemeColor(world());
  if (auto* v = view.Get()) v->color = eng::Color::FromRgb8(selectedColor.r, selectedColor.g, selectedColor.b);
}

void ColorPicker::SetColor(eng::Vec2 point) {
  if (colorTexture.width == 0) return;
  // The far edges of the rectangle would index one past the texture: clamp into it.
  const int x = std::clamp(int(point.x), 0, colorTexture.width - 1);
  // Points count up from the bottom but image rows count down from the top. At a height of 100, y
  // 0 reads row 99, and y 100 is clamped to 99 and reads row 0.
  const int rowFromBottom = std::clamp(int(point.y), 0, colorTexture.height - 1);
  selectedColor = colorTexture.At(x, colorTexture.height - 1 - rowFromBottom);
  if (auto* v = view.Get()) v->color = eng::Color::FromRgb8(selectedColor.r, selectedColor.g, selectedColor.b);
}

void ColorPicker::OnSetColor(eng::Rgba8 color) { StoreThemeColor(world(), color); }

void ColorPicker::ApplyColor() {
  // The colour is stored before the scene loads, because the new scene takes its colour from the
  // store.
  OnSetColor(selectedColor);
  eng::World& w = world();
  gameObject().SetActive(false);
  if (Music* player = Music::instance)
    if (auto* source = player->musicAudioSource.Get()) source->Stop();
  if (auto* o = loadingScript.Get()) o->SetActive(true);
  w.time.timeScale = 1;
  w.LoadScene("Home");
}

void ColorPicker::Draw(eng::DrawList& list, const eng::ViewTransform&) {
  auto* rect = texture.Get();
  if (!rect || !rect->gameObject().activeInHierarchy()) return;
  const eng::Rect r = rect->screenRect();
  if (r.Width() <= 0 || r.Height() <= 0) return;
  eng::ImGuiFrame frame(list, world().time.unscaledDeltaTime);
  ImGui::GetForegroundDrawList()->AddImage(eng::ImGuiFrame::TextureId(refer), ImVec2(r.min.x, r.min.y),
                                           ImVec2(r.max.x, r.max.y));
}

}  // namespace Picker

void ColorPickerIndicator::OnUpdate() {
  auto* rect = texture.Get();
  auto* p = picker.Get();
  if (!rect || !p) return;
  // A touch, not a mouse passing over: moving to the apply button across the
  // chart must not change the colour.
  const eng::Input& input = world().input;
  // The frame of the release counts too, so the last position of a drag is still picked.
  if (!input.pointerHeld() && !input.pointerUpThisFrame()) return;
  const auto local = rect->ScreenPointToLocal(input.pointerPosition());
  if (!local) return;
  const eng::Rect r = rect->rect();
  const eng::Vec2 point = *local - r.min;  // lower-left origin
  // The far edges count as inside, which is why SetColor has to clamp.
  if (point.x < 0 || point.y < 0 || point.x > r.Width() || point.y > r.Height()) return;
  if (auto* m = indicator.Get())
    if (auto* mr = m->GetComponent<eng::UIRect>()) mr->anchoredPosition = *local;
  // The marker takes the local point, but picking needs the distance from the lower-left corner:
  // if the rectangle starts at x -100, local x -100 is point x 0.
  p->SetColor(point);
}
