/*
 * Builds the object trees the level editor works on: the drawn block, registered as a template,
 * and the editing parts added to copies of palette items. Both routes create a RotateScaleControl
 * on the root first and then pass it to AddEditingParts, which fills in its outline and handles
 * and adds the overlap check. Palette items may already have a collider of their own, so
 * DressPaletteItem adapts to what it finds, while BuildBlock starts from a bare root.
 */
#include "game/content/editor/editor_templates.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/shape_renderer.h"
#include "game/content/editor/editor_tuning.h"
#include "game/content/layers.h"
#include "game/editor/delete_block.h"
#include "game/editor/detect_collision.h"
#include "game/editor/draw_rectangle.h"
#include "game/editor/rotate_scale_control.h"
#include "game/play/decor/decorative_effects.h"
#include "game/state/bad_logic.h"

namespace content {

namespace {

// The handle comes back inactive, so a caller that wants it visible at once has to activate it.
// Order 60 puts it above the outline, which draws at 55.
eng::GameObject* Handle(eng::World& w, eng::GameObject& parent, const char* name, eng::Color color) {
  auto* h = w.CreateObject(name, &parent);
  h->tag = "ToolUI";
  auto* look = h->AddComponent<eng::ShapeRenderer>();
  look->shape = eng::ShapeRenderer::Shape::Circle;
  look->size = {kHandleSize, kHandleSize};
  look->color = color;
  look->outlineColor = eng::Color::White();
  look->outlineWidth = 0.05f;
  look->sortingOrder = 60;
  h->SetActive(false);
  return h;
}

// The outline, the nine handles and the overlap check of an editable item.
void AddEditingParts(eng::World& w, eng::GameObject& root, RotateScaleControl& control) {
  // The outline stays disabled until something selects or refreshes the item; here it only gets
  // its look.
  auto* line = root.AddComponent<eng::LineRenderer>();
  line->loop = true;
  line->width = kOutlineWidth;
  line->sortingOrder = 55;
  line->colorGradient = {kAcceptColor, kAcceptColor};
  line->SetEnabled(false);
  control.lineRenderer = line;
  control.minValue = kMinValue;
  control.rotateIcon = Handle(w, root, "RotateIcon", eng::Color(0.2f, 0.5f, 1, 1));
  const char* corners[4] = {"ScaleLT", "ScaleRT", "ScaleRB", "ScaleLB"};
  const char* edges[4] = {"ResizeL", "ResizeT", "ResizeR", "ResizeB"};
  // Corners run clockwise from the left top and edges clockwise from the left, so index 0 is
  // ScaleLT in one array and ResizeL in the other. All of them are created even when the item's
  // flags forbid scaling or resizing.
  for (int i = 0; i < 4; ++i) {
    control.scaleIcon[size_t(i)] = Handle(w, root, corners[i], eng::Color::Black());
    control.resizeIcon[size_t(i)] = Handle(w, root, edges[i], eng::Color::Black());
  }
  // The check shares the control's LineRenderer and holds both gradients for it, so the two
  // components act on one outline.
  auto* detect = root.AddComponent<DetectCollision>();
  detect->lineRenderer = line;
  detect->accept = {kAcceptColor, kAcceptColor};
  detect->reject = {kRejectColor, kRejectColor};
}

void BuildBlock(eng::GameObject& root) {
  eng::World& w = root.world();
  root.tag = "PLATFORM";
  root.AddComponent<eng::MeshFilter>();
  // Under the trap items (order 4 and up): an item set on a block shows on it.
  root.AddComponent<eng::MeshRenderer>()->sortingOrder = kBlockOrder;
  // Zero-sized and off: a fresh block has no extent to collide with until it is given one.
  root.AddComponent<eng::BoxCollider2D>(eng::Vec2{0, 0})->SetEnabled(false);
  auto* block = root.AddComponent<DrawRectangle>();
  for (int i = 0; i < 12; ++i) block->CorlorShape.push_back(PlatformTint(i));
  // Drawn 0.01 units wide at scale 1: a played block scales it by its size × 100.
  auto* sprite = w.CreateObject("Sprite", &root);
  // With the 0.01 base size, a block 3 units wide needs a scale of 300, and 0.01 × 300 gives 3
  // again. Changing the base size means changing that factor too.
  auto* look = sprite->AddComponent<eng::ShapeRenderer>();
  look->size = {0.01f, 0.01f};
  look->sortingOrder = kBlockOrder;
  block->sprite = look;
  auto* control = root.AddComponent<RotateScaleControl>();
  control->isBlock = control->isCanResize = control->isCanScale = true;
  AddEditingParts(w, root, *control);
  auto* del = Handle(w, root, "DeleteIcon", eng::Color(0.9f, 0.15f, 0.15f, 1));
  del->AddComponent<DeleteBlock>();
  // Unlike the nine handles of AddEditingParts, this one is switched on straight away.
  del->SetActive(true);
}

}  // namespace

// The template check makes a second call skip the registration; RegisterLayers sits outside it and
// runs on every call.
void RegisterEditorTemplates(eng::World& world) {
  RegisterLayers();
  if (!world.HasTemplate(kBlockTemplate)) world.RegisterTemplate(kBlockTemplate, BuildBlock);
}

// The match is exact and case-sensitive. The result points into the constant palette table, so it
// stays valid and must not be freed.
const PaletteEntry* FindPaletteEntry(std::string_view templateName) {
  for (const PaletteEntry& e : kPalette)
    if (e.templateName == templateName) return &e;
  return nullptr;
}

// A RotateScaleControl on the copy marks it as already dressed, so a repeated call returns before
// it can add a second set of handles.
void DressPaletteItem(eng::World& world, eng::GameObject& copy, const PaletteEntry& entry) {
  if (copy.GetComponent<RotateScaleControl>()) return;
  auto* box = copy.GetComponent<eng::BoxCollider2D>();
  if (!box) {
    // The editing box only; a played level does without it.
    box = copy.AddComponent<eng::BoxCollider2D>(entry.size);
    box->SetTrigger(true);
    if (BadLogic::isPlayCustomize) box->SetEnabled(false);
  }
  auto* control = copy.AddComponent<RotateScaleControl>();
  // A box thinner than the item looks (a bear trap's plate) gets a pick
  // area of the item's size: its box stays switched off, so it never
  // collides or overlaps.
  const eng::Vec2 box2 = box->size();
  // One short side is enough, and each axis takes the larger value: for the 1.8 × 0.8 bear trap, a
  // box of 2.0 × 0.3 gets an area of 2.0 × 0.8. A box added above has exactly the entry's size and
  // skips this.
  if (box2.x < entry.size.x || box2.y < entry.size.y) {
    auto* area = world.CreateObject("PickArea", &copy);
    area->localPosition = box->offset();
    area->AddComponent<eng::BoxCollider2D>(eng::Vec2{std::max(box2.x, entry.size.x), std::max(box2.y, entry.size.y)})
        ->SetEnabled(false);
    control->pickArea = area;
  }
  control->isCanResize = entry.canResize;
  control->isCanScale = entry.canScale;
  control->isCanSpeed = entry.canSpeed;
  control->isWeapon = entry.weapon;
  control->item = &copy;
  AddEditingParts(world, copy, *control);
  // Has to follow AddEditingParts, which sets the control's line renderer. The size passed is the
  // collider's, not that of the larger pick area.
  control->RefreshLineRenderer(box->size().x, box->size().y);
}

}  // namespace content
