#include "game/screens/deco_colors.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/key_value_store.h"
#include "game/state/stored_keys.h"

namespace {

int Stored(eng::World& w, std::string_view key) { return w.HasStore() ? w.store().GetInt(key, 0) : 0; }

void TintAll(eng::GameObject& root, eng::Color color) {
  for (auto* r : root.GetComponentsInChildren<eng::ShapeRenderer>(/*includeInactive=*/true)) r->color = color;
}

// The corners of a `size` box, cut by `cut` (chamfer) or rounded with `steps` points.
std::vector<eng::Vec2> Outline(eng::Vec2 size, float cut, int steps) {
  const float hx = size.x / 2, hy = size.y / 2;
  cut = std::min(cut, std::min(hx, hy));
  const eng::Vec2 centres[] = {{hx - cut, hy - cut}, {-hx + cut, hy - cut}, {-hx + cut, -hy + cut}, {hx - cut, -hy + cut}};
  std::vector<eng::Vec2> points;
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= steps; ++i) {
      const float a = (float(c) + float(i) / float(steps)) * 3.14159265f / 2;
      points.push_back(centres[c] + eng::Vec2{std::cos(a), std::sin(a)} * cut);
    }
  return points;
}

// Tints an active object and its children with the colour its list holds at `key`'s stored index.
void TintFromList(eng::Component& deco, const std::vector<std::uint32_t>& colors, std::string_view key) {
  if (colors.empty() || !deco.gameObject().activeInHierarchy()) return;
  TintAll(deco.gameObject(), decoration::ToColor(decoration::EntryOr0(colors, Stored(deco.world(), key))));
}

// How each block sprite draws, in the order of `BlockSprite`; a rounded or
// stone block is a polygon whose corners are cut, the others a plain box.
struct BlockLook {
  bool polygon;
  float cut;
  int steps;
  float outlineWidth;
  eng::Color outlineColor;
};
constexpr std::array<BlockLook, 4> kBlockLooks = {{
    {false, 0, 0, 0.05f, eng::Color(0, 0, 0, 0.35f)},            // Plain
    {true, 0.35f, 5, 0.05f, eng::Color(0, 0, 0, 0.35f)},         // Rounded
    {false, 0, 0, 0.16f, eng::Color(0.35f, 0.18f, 0.12f, 1)},    // Brick
    {true, 0.3f, 1, 0.1f, eng::Color(0.25f, 0.25f, 0.28f, 1)},   // Stone
}};
static_assert(kBlockLooks.size() == decoration::kShapes.size());

}  // namespace

void DecoBackgroundColor::ChangeBG() {
  if (CorlorBG.empty()) return;
  if (auto* c = cam.Get())
    c->backgroundColor = decoration::ToColor(decoration::EntryOr0(CorlorBG, Stored(world(), stored_keys::GetBGColor)));
}

void DecoPlatformColor::ChangePlatformColor() { TintFromList(*this, CorlorShape, stored_keys::GetPlatformColor); }

void DecoShapeColor::ChangeShapeColor() { TintFromList(*this, CorlorShape, stored_keys::GetBGColor); }

void DecoShapeManager::ChangeDecoShape() {
  if (sprites.empty() || !gameObject().activeInHierarchy()) return;
  index = Stored(world(), stored_keys::GetShapeDeco);
  const decoration::BlockSprite sprite = decoration::EntryOr0(sprites, index);
  for (auto* r : gameObject().GetComponentsInChildren<eng::ShapeRenderer>(true)) ApplySprite(*r, sprite);
}

void DecoShapeManager::ApplySprite(eng::ShapeRenderer& r, decoration::BlockSprite sprite) {
  const BlockLook& look = kBlockLooks[std::size_t(sprite)];
  if (look.polygon) {
    r.shape = eng::ShapeRenderer::Shape::Polygon;
    r.points = Outline(r.size, look.cut, look.steps);
  } else {
    r.shape = eng::ShapeRenderer::Shape::Box;
  }
  r.outlineWidth = look.outlineWidth;
  r.outlineColor = look.outlineColor;
}
