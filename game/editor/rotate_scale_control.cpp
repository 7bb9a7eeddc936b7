/*
 * Runs one placed item's selection and editing through touch gestures. Enabling the item registers
 * its tap, rotate and handle recognizers. A tap leads to SelectedObjectScript, which clears the
 * previous selection through the shared DeselectAll event and binds the static ToolControl actions
 * to this item. Those actions show a set of handles, and a drag on a scale or resize handle passes
 * through HandleUpdated and ApplyHandleDrag to ApplyCorner or ApplyEdge, which change a block, a
 * sprite or the object's scale. LayoutHandles places the visible handles from the resulting size.
 * While BadLogic::isPlayCustomize is set, the gesture handlers return early.
 */
#include "game/editor/rotate_scale_control.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_queries.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shape_renderer.h"
#include "game/content/layers.h"
#include "game/editor/custom_items.h"
#include "game/editor/customize_gui.h"
#include "game/editor/draw_rectangle.h"
#include "game/editor/editor_pool.h"
#include "game/editor/item_on_top.h"
#include "game/editor/item_picking.h"
#include "game/editor/resize_variable.h"
#include "game/editor/tool_control.h"
#include "game/state/bad_logic.h"
#include "game/state/vibration.h"

namespace {

// An unset reference is skipped, so an item need not have every icon.
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* g = o.Get()) g->SetActive(on);
}

// Prefers a shape on the handle itself and falls back to one among its children; callers must
// still check for null.
eng::ShapeRenderer* SpriteIn(eng::GameObject& handle) {
  if (auto* s = handle.GetComponent<eng::ShapeRenderer>()) return s;
  return handle.GetComponentInChildren<eng::ShapeRenderer>(true);
}

// Moves an object along its own rotated axes (its scale does not count).
void MoveAlongOwnAxes(eng::GameObject& o, eng::Vec2 local) { o.SetPosition(o.position() + local.Rotated(o.rotation())); }

float ClampSpeed(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 1;
  return std::clamp(seconds, 0.01f, 1000.0f);
}

}  // namespace

// The object that the flips mirror: the separate item when one is set, otherwise the component's
// own object.
eng::GameObject& RotateScaleControl::Item() const { return item ? *item.Get() : gameObject(); }

bool RotateScaleControl::Picks(eng::Vec2 p) const {
  if (eng::TouchQueries::HitsObject(gameObject(), p)) return true;
  const eng::GameObject* area = pickArea.Get();
  return area && eng::TouchQueries::HitsObject(*area, p);
}

// The recognizers are null until the first OnEnable, hence the null test in the helper.
bool RotateScaleControl::HandleDragRunning() const {
  auto running = [](const eng::GestureRecognizer* g) {
    return g && (g->state() == eng::GestureState::Began || g->state() == eng::GestureState::Executing);
  };
  if (running(rotationGesture.get())) return true;
  for (auto& g : handleGestures)
    if (running(g.get())) return true;
  return false;
}

void RotateScaleControl::SetRotationSpeed(float seconds) { rotationSpeed_ = ClampSpeed(seconds); }

DrawRectangle* RotateScaleControl::drawRectangle() const { return gameObject().GetComponent<DrawRectangle>(); }

eng::BoxCollider2D* RotateScaleControl::boxCollider2D() const { return gameObject().GetComponent<eng::BoxCollider2D>(); }

// The size before the object's scale is applied. A block takes it from its DrawRectangle and falls
// back to the box when it has none; with neither, the size is zero.
eng::Vec2 RotateScaleControl::ColliderSize() const {
  if (isBlock)
    if (auto* d = drawRectangle()) return d->colliderSize;
  if (auto* box = boxCollider2D()) return box->size();
  return {};
}

// The corners run clockwise from left-top around the local origin: 4 by 2 gives (-2, 1), (2, 1),
// (2, -1), (-2, -1).
void RotateScaleControl::RefreshLineRenderer(float w, float h) {
  if (auto* line = lineRenderer.Get())
    line->points = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
}

// LayoutHandles reads the state flag, not the icons, so both must change together; an icon shown
// without its flag would not be laid out.
void RotateScaleControl::StateIcons(std::array<eng::Ref<eng::GameObject>, 4>& icons, bool on, bool& state) {
  for (auto& icon : icons) Show(icon, on);
  state = on;
}

void RotateScaleControl::ShowOutline(bool on) {
  if (auto* line = lineRenderer.Get()) line->SetEnabled(on);
}

void RotateScaleControl::HideHandles() {
  Show(rotateIcon, false);
  StateIcons(scaleIcon, false, scaleIconState);
  StateIcons(resizeIcon, false, resizeIconState);
}

// --- switching on and off ------------------------------------------------------------

void RotateScaleControl::OnEnable() {
  // The callback captures this, so the subscription must end before the component does; the id is
  // kept for that.
  deselectSubscription_ = DeselectAll.Subscribe([this] { DeselectAllFigure(); }, this);
  // The recognizers are created once and reused when the item is switched on again; their areas
  // and callbacks are set anew each time.
  if (!tap) {
    tap = std::make_shared<eng::TapGestureRecognizer>();
    rotationGesture = std::make_shared<eng::OneFingerRotateGesture>();
    for (auto& g : handleGestures) {
      g = std::make_shared<eng::PanGesture>();
      g->thresholdPixels = 1;
    }
  }
  tap->area = pickArea ? pickArea.Get() : &gameObject();
  tap->StateUpdated = [this](eng::GestureRecognizer& g) { Tap_Updated_Panel(g); };
  eng::GestureLibrary::Of(world()).Add(tap);
  EnableGesture();
}

void RotateScaleControl::EnableGesture() {
  if (BadLogic::isPlayCustomize) return;
  eng::World* w = &world();
  rotationGesture->area = rotateIcon;
  // The pivot is computed when the gesture asks for it, so it follows an item or camera that has
  // moved since. A point that cannot be converted gives the zero vector.
  rotationGesture->pivot = [this, w] {
    return eng::TouchQueries::WorldToScreen(*w, gameObject().position()).value_or(eng::Vec2{});
  };
  rotationGesture->StateUpdated = [this](eng::GestureRecognizer& g) { RotationGestureUpdated(g); };
  for (int i = 0; i < 8; ++i) {
    // Indices 0..3 are the corners and 4..7 the edges: 6 maps to resizeIcon[2], the right edge.
    handleGestures[size_t(i)]->area = i < 4 ? scaleIcon[size_t(i)] : resizeIcon[size_t(i - 4)];
    handleGestures[size_t(i)]->StateUpdated = [this, i](eng::GestureRecognizer& g) { HandleUpdated(i, g); };
  }
  auto& lib = eng::GestureLibrary::Of(world());
  lib.Add(rotationGesture);
  for (auto& g : handleGestures) lib.Add(g);
  // Switching an item on in the editor also selects it, so an item just placed takes the tool bar
  // from the previous one.
  SelectedObjectScript();
}

void RotateScaleControl::OnStart() {
  eng::GameObject& o = gameObject();
  if (BadLogic::isPlayCustomize) {
    o.layer = 0;
    SetEnabled(false);
    // OnDisable returns at once in play mode, so the outline and handles have to be hidden by this
    // explicit call.
    DeselectAllFigure();
    if (isCanSpeed && setSpinDuration) setSpinDuration(rotationSpeed_);
    if (auto* c = colliderState.Get()) c->SetEnabled(true);
    return;
  }
  o.layer = content::kLayerCustomize;
  if (auto* c = colliderState.Get()) c->SetEnabled(false);
}

// Without withTap the tap recognizer stays registered; OnDisable uses that form and OnDestroy
// removes everything.
void RotateScaleControl::RemoveGestures(bool withTap) {
  auto* lib = eng::GestureLibrary::Find(world());
  if (!lib) return;
  if (rotationGesture) lib->Remove(rotationGesture.get());
  for (auto& g : handleGestures)
    if (g) lib->Remove(g.get());
  if (withTap && tap) lib->Remove(tap.get());
}

void RotateScaleControl::OnDisable() {
  if (BadLogic::isPlayCustomize) return;
  if (isBlock) ShowOutline(false);
  RemoveGestures(false);
  DeselectAll.Unsubscribe(deselectSubscription_);
  // An item switched off (given back to its pool) is no longer the selection.
  if (selected_) {
    // Only the selected item may reset the tool bar and the static flag. Both are shared by all
    // items, so switching off an unselected one must not end another's selection.
    ToolControl::ResetButtons.Invoke();
    IsSelectedBlock = false;
    selected_ = false;
  }
}

void RotateScaleControl::OnDestroy() {
  RemoveGestures(true);
  // Repeated here because OnDisable skips its own unsubscribe in play mode.
  DeselectAll.Unsubscribe(deselectSubscription_);
}

// --- selection -----------------------------------------------------------------------

void RotateScaleControl::Tap_Updated_Panel(eng::GestureRecognizer& g) {
  if (BadLogic::isPlayCustomize || g.state() != eng::GestureState::Ended) return;
  // A tap on a button lying over the item is the button's.
  if (eng::TouchQueries::IsOverUI(world(), g.focus()) || !ItemPicking::On(world())) return;
  // A tap on one of the item's own handles or icons is theirs.
  if (auto p = eng::TouchQueries::ScreenToWorld(world(), g.focus())) {
    // Hidden handles do not block the tap, since a child counts only while active in the
    // hierarchy.
    for (eng::GameObject* child : gameObject().children())
      if (child->tag == "ToolUI" && child->activeInHierarchy() && eng::TouchQueries::HitsObject(*child, *p)) return;
    // Of items lying over each other, the one drawn on top takes the tap.
    if (const eng::GameObject* top = ItemOnTop::At(world(), *p); top && top != &gameObject()) return;
  }
  SelectedObjectScript();
}

void RotateScaleControl::SelectedObjectScript() {
  // This must come before the flags are set: the item is itself subscribed to DeselectAll, so a
  // later call would clear its own new selection. Tapping an item that is already selected
  // therefore closes its open handles and selects it again.
  if (IsSelectedBlock && DeselectAll.Count() > 0) DeselectAll.Invoke();
  Vibration::Vibrate(20);
  IsSelectedBlock = true;
  selected_ = true;
  if (auto* gui = CustomizeGUI::Instance.Get()) gui->EnterEditMode();
  ConfigureButtons();
  ShowOutline(true);
  eng::GameObject& o = gameObject();
  // Moves the item to the end of its parent's children: among 5 siblings it gets index 4.
  if (o.parent()) o.SetSiblingIndex(o.parent()->childCount() - 1);
}

void RotateScaleControl::DeselectAllFigure() {
  ToolControl::ResetButtons.Invoke();
  ShowOutline(false);
  Show(rotateIcon, false);
  StateIcons(resizeIcon, false, resizeIconState);
  StateIcons(scaleIcon, false, scaleIconState);
  IsSelectedBlock = false;
  selected_ = false;
}

void RotateScaleControl::ConfigureButtons() {
  if (BadLogic::isPlayCustomize) return;
  // The argument is true when the item supports the tool, although the events are named Hide.
  ToolControl::HideResize.Invoke(isCanResize);
  ToolControl::HideScale.Invoke(isCanScale);
  // The running tween's own duration wins over the stored one when the item provides it.
  float duration = spinDuration ? spinDuration() : rotationSpeed_;
  // The slider shows speed as 3 / duration, the inverse of the conversion in SpeedControl: 1.5
  // seconds shows as 2. A duration of zero or less shows 0 instead of being divided by.
  ToolControl::HideSpeed.Invoke(isCanSpeed, isCanSpeed && duration > 0 ? 3 / duration : 0);
  BindActions();
}

// The actions are static, so each call replaces the previous item's bindings and the item selected
// last owns the tool bar.
void RotateScaleControl::BindActions() {
  // Each action checks that this item is still there and switched on: a
  // binding never reaches a deleted item.
  eng::Ref<RotateScaleControl> self(this);
  auto bind = [self](auto fn) {
    return [self, fn] {
      RotateScaleControl* c = self.Get();
      if (c && c->gameObject().activeInHierarchy()) fn(*c);
    };
  };
  ToolControl::DestroyFigure = bind([](RotateScaleControl& c) {
    // selected_ is left set on purpose of the later steps: when the pool switches the item off,
    // OnDisable still sees the selection and resets the tool bar.
    IsSelectedBlock = false;
    eng::GameObject& o = c.gameObject();
    if (!c.destroyParticle.empty())
      if (auto* fx = c.world().Instantiate(c.destroyParticle, o.position())) c.world().Destroy(fx, 1);
    c.ShowOutline(false);
    c.HideHandles();
    EditorPool::GiveBack(o);
  });
  ToolControl::BackFromEdit = bind([](RotateScaleControl& c) {
    IsSelectedBlock = false;
    c.selected_ = false;
    c.ShowOutline(false);
    c.HideHandles();
  });
  ToolControl::RotateFigure = bind([](RotateScaleControl& c) {
    Show(c.rotateIcon, true);
    c.StateIcons(c.scaleIcon, false, c.scaleIconState);
    c.StateIcons(c.resizeIcon, false, c.resizeIconState);
    eng::Vec2 s = c.ColliderSize();
    // Puts the handle at the left-bottom corner at once, (-2, -1) for a 4 by 2 item; LayoutHandles
    // refines the place on the next update.
    if (auto* r = c.rotateIcon.Get()) r->localPosition = {-s.x / 2, -s.y / 2};
  });
  auto flip = [](bool horizontal) {
    return [horizontal](RotateScaleControl& c) {
      eng::GameObject& target = c.Item();
      float* v = horizontal ? &target.localScale.x : &target.localScale.y;
      // The scale runs to its negative over 0.2 seconds, such as 1.5 to -1.5, and passes through
      // zero on the way. LayoutHandles relies on its lower bound for the scale during that time.
      eng::Tweens::To(&target, v, -*v, 0.2f);
      c.HideHandles();
    };
  };
  ToolControl::FlipHFigure = bind(flip(true));
  ToolControl::FlipVFigure = bind(flip(false));
  ToolControl::ScaleFigure = bind([](RotateScaleControl& c) {
    Show(c.rotateIcon, false);
    c.StateIcons(c.resizeIcon, false, c.resizeIconState);
    c.StateIcons(c.scaleIcon, true, c.scaleIconState);
  });
  ToolControl::ResizeFigure = bind([](RotateScaleControl& c) {
    Show(c.rotateIcon, false);
    c.StateIcons(c.scaleIcon, false, c.scaleIconState);
    c.StateIcons(c.resizeIcon, true, c.resizeIconState);
  });
  ToolControl::CopyFigure = bind([](RotateScaleControl& c) {
    eng::GameObject& o = c.gameObject();
    eng::Vec2 size = c.ColliderSize();
    // Blocks and sprites hold their size in the shape itself, while other items hold it in the
    // scale: a size of 2 at scale 1.5 is copied as 3. A mirrored item gives a negative size on
    // that axis.
    if (!c.isBlock && !c.isSprite) size = {o.localScale.x * size.x, o.localScale.y * size.y};
    if (auto* items = CustomItems::Instance.Get()) items->CreateCustom(o, o, size);
  });
  // Cleared first, so that an item without a speed does not keep the previous item's action.
  ToolControl::SpeedControl = nullptr;
  if (isCanSpeed) {
    ToolControl::SpeedControl = [self](float s) {
      RotateScaleControl* c = self.Get();
      // Written as !(s > 0) so that NaN is refused along with zero and negative values.
      if (!c || !c->gameObject().activeInHierarchy() || !(s > 0)) return;
      // A slider value of 2 becomes a spin of 1.5 seconds. The tween then receives the clamped
      // rotationSpeed_, not the raw quotient.
      c->SetRotationSpeed(3 / s);
      if (c->setSpinDuration) c->setSpinDuration(c->rotationSpeed_);
    };
  }
}

// --- rotate and the handle drags ---------------------------------------------------------

void RotateScaleControl::RotationGestureUpdated(eng::GestureRecognizer& g) {
  if (BadLogic::isPlayCustomize) return;
  // The cast holds because this handler is attached only to rotationGesture.
  auto& r = static_cast<eng::OneFingerRotateGesture&>(g);
  if (g.state() == eng::GestureState::Began) Show(rotateIcon, false);
  else if (g.state() == eng::GestureState::Executing) gameObject().localRotation += r.angleDelta();
  else if (g.state() == eng::GestureState::Ended) Show(rotateIcon, true);
}

void RotateScaleControl::HandleUpdated(int handle, eng::GestureRecognizer& g) {
  if (BadLogic::isPlayCustomize) return;
  eng::GameObject* icon = (handle < 4 ? scaleIcon[size_t(handle)] : resizeIcon[size_t(handle - 4)]).Get();
  eng::ShapeRenderer* look = icon ? SpriteIn(*icon) : nullptr;
  // The drag counts from the press: the movement that begins it and the
  // last one before the lift change the item like every other. Screen
  // pixels grow downwards; the drag's y is taken upwards.
  eng::Vec2 moved = g.state() == eng::GestureState::Began ? g.focus() - g.startFocus() : g.delta();
  if (g.state() == eng::GestureState::Began) {
    if (look) look->color = eng::Color(1, 0.8f, 0, 1);
  } else if (g.state() == eng::GestureState::Ended) {
    if (look) look->color = eng::Color(0, 0, 0, 1);
  }
  // Negating y turns screen movement into y up: a finger moving 10 pixels up has a y of -10 and
  // passes 10 on.
  if (moved.x != 0 || moved.y != 0) ApplyHandleDrag(handle, moved.x, -moved.y);
}

void RotateScaleControl::ApplyHandleDrag(int handle, float dx, float dy) {
  eng::GameObject& o = gameObject();
  eng::Vec2 ls = o.localScale;
  // A probe with no drag, used only to read LocalX and LocalY, which the code below treats as the
  // signs of the item's scale.
  ResizeVariable probe(&o, 0, 0);
  const float LX = float(probe.LocalX()), LY = float(probe.LocalY());
  if (handle < 4) {
    float sx = handle == 0 || handle == 3 ? -0.5f : 0.5f;
    ResizeVariable rv(&o, sx * dx * ls.x, 0.5f * dy * ls.y);
    const float amounts[4] = {rv.DeltaXY1(), rv.DeltaXY2(), rv.DeltaXY3(), rv.DeltaXY4()};
    // Outward directions in the order of scaleIcon. MoveAlongOwnAxes ignores the scale, so a
    // mirrored item's flipped sides must be carried by LX and LY here.
    const eng::Vec2 dirs[4] = {{-LX, LY}, {LX, LY}, {LX, -LY}, {-LX, -LY}};
    ApplyCorner(handle, amounts[handle], dirs[handle]);
    return;
  }
  const int edge = handle - 4;  // left, top, right, bottom
  const float tx[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, ty[4] = {0.5f, 0.5f, -0.5f, -0.5f};
  // The signs make an outward drag positive along the edge's own axis: 10 pixels left on the left
  // handle gives 5, and so does 10 pixels down on the bottom one.
  ResizeVariable rv(&o, tx[edge] * dx, ty[edge] * dy);
  const float a = edge == 0 || edge == 2 ? rv.DeltaX() : rv.DeltaY();
  const eng::Vec2 dirs[4] = {{-LX, 0}, {0, LY}, {LX, 0}, {0, -LY}};
  ApplyEdge(edge, a, dirs[edge]);
}

// Grows both axes by the same amount and moves the centre along dir to make up for it. A block
// leaves this to its DrawRectangle; a sprite changes its shape's size; any other item changes its
// scale.
void RotateScaleControl::ApplyCorner(int corner, float a, eng::Vec2 dir) {
  eng::GameObject& o = gameObject();
  if (isBlock) {
    if (auto* d = drawRectangle()) d->ScaleShape({a / 50, a / 50}, dir);
    return;
  }
  if (isSprite) {
    // A sprite item must carry its shape on the first child; otherwise the drag has no effect.
    eng::GameObject* child = o.GetChild(0);
    auto* sprite = child ? child->GetComponent<eng::ShapeRenderer>() : nullptr;
    if (!sprite) return;
    float g = a / 50;
    // Both sides keep their least size.
    if (sprite->size.x + g < minValue.x || sprite->size.y + g < minValue.y) return;
    sprite->size += eng::Vec2{g, g};
    // The box and outline must follow the shape, because ColliderSize and so the handle layout
    // read the box.
    if (auto* box = boxCollider2D()) box->SetSize(sprite->size);
    RefreshLineRenderer(sprite->size.x, sprite->size.y);
    // Half the growth keeps the opposite corner in place: with a = 25, g is 0.5, a width of 2
    // becomes 2.5, and a shift of 0.25 leaves the far side at -1.
    MoveAlongOwnAxes(o, {0.5f * g * dir.x, 0.5f * g * dir.y});
    return;
  }
  ResizeVariable probe(&o, 0, 0);
  const float LX = float(probe.LocalX()), LY = float(probe.LocalY());
  float h = a / 100 * 0.5f;
  // A mirrored axis grows towards minus, so its limit is mirrored too: at scale -0.4 with h = -0.2
  // the result would be -0.2, which is refused for a least of 0.3.
  auto tooSmall = [h](float s, float sign, float least) { return sign > 0 ? s + h < least : s - h > -least; };
  // Both axes are tested before either changes, so a refused drag leaves the item untouched.
  if (tooSmall(o.localScale.x, LX, minValue.x) || tooSmall(o.localScale.y, LY, minValue.y)) return;
  o.localScale += eng::Vec2{h * LX, h * LY};
  const float W = ColliderSize().x;
  const float offsetY = boxCollider2D() ? boxCollider2D()->offset().y : 0;
  const bool bottom = corner == 2 || corner == 3;
  float t = bottom ? W * 0.5f - offsetY * 0.5f : W * 0.5f;
  // With a vertical box offset, a top corner changes the scale without moving the item up or down.
  float yPart = !bottom && offsetY != 0 ? 0 : h * dir.y * t;
  MoveAlongOwnAxes(o, {h * dir.x * t, yPart});
}

// Like ApplyCorner, but for one axis. The divisors are half as large, so the same amount changes
// the size twice as much.
void RotateScaleControl::ApplyEdge(int edge, float a, eng::Vec2 dir) {
  eng::GameObject& o = gameObject();
  const bool sideways = edge == 0 || edge == 2;
  const eng::Vec2 axes[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  ResizeVariable probe(&o, 0, 0);
  const float LX = float(probe.LocalX()), LY = float(probe.LocalY());
  if (isBlock) {
    if (auto* d = drawRectangle()) d->ScaleShape(sideways ? eng::Vec2{a * LX / 25, 0} : eng::Vec2{0, a * LY / 25}, dir);
    return;
  }
  if (isSprite) {
    eng::GameObject* child = o.GetChild(0);
    auto* sprite = child ? child->GetComponent<eng::ShapeRenderer>() : nullptr;
    if (!sprite) return;
    float g = a / 25;
    if (sideways) {
      if (sprite->size.x + g * LX < minValue.x) return;
      sprite->size.x += g * LX;
    } else {
      if (sprite->size.y + g * LY < minValue.y) return;
      sprite->size.y += g * LY;
    }
    if (auto* box = boxCollider2D()) box->SetSize(sprite->size);
    RefreshLineRenderer(sprite->size.x, sprite->size.y);
    // With a = 10 and LX = 1, g is 0.4: the width grows from 2 to 2.4 and the centre moves 0.2
    // towards the dragged side, so the opposite edge stays.
    MoveAlongOwnAxes(o, axes[edge] * (0.5f * g));
    return;
  }
  float h = a / 50 * 0.5f;
  float& s = sideways ? o.localScale.x : o.localScale.y;
  const float sign = sideways ? LX : LY, least = sideways ? minValue.x : minValue.y;
  // Here h is added as it is, without LX or LY, so on a mirrored axis a negative h is what
  // enlarges the item.
  if (sign > 0 ? s + h < least : s + h > -least) return;
  s += h;
  const float W = ColliderSize().x;
  const float offsetY = boxCollider2D() ? boxCollider2D()->offset().y : 0;
  // The top edge of an item with a vertical box offset only scales; its position stays.
  if (edge == 1 && offsetY != 0) return;
  float t = edge == 3 ? W * 0.5f - offsetY * 0.5f : W * 0.5f;
  MoveAlongOwnAxes(o, axes[edge] * (h * t));
  (void)dir;
}

// --- handle layout -----------------------------------------------------------------

void RotateScaleControl::LayoutHandles() {
  eng::Camera* cam = world().mainCamera();
  const float size = cam ? cam->orthographicSize : 7;
  // Handles have factor 1 at camera size 7 and gain 0.1 per unit: size 9 gives 1.2. Without a
  // camera, 7 is assumed.
  const float k = (size - 7) / 10 + 1;
  const eng::Vec2 c = ColliderSize();
  const float W = c.x, H = c.y;
  const auto& o = positionOffset;
  const eng::Vec2 itemScale = gameObject().localScale;
  // Dividing by the item's scale cancels what the handles inherit from it: factor 1.2 on an item
  // of scale 2 gives 0.6. The lower bound prevents a division by zero while a flip passes through
  // it.
  const float ax = std::max(std::fabs(itemScale.x), 1e-4f), ay = std::max(std::fabs(itemScale.y), 1e-4f);
  const eng::Vec2 handleScale{k / ax, k / ay};
  auto place = [&](const eng::Ref<eng::GameObject>& ref, auto position) {
    eng::GameObject* h = ref.Get();
    if (!h) return;
    // The position uses the handle's scale from before this call, so a changed scale affects the
    // position only at the next layout.
    const float sx = h->localScale.x, sy = h->localScale.y;
    h->localPosition = position(sx, sy);
    h->localScale = handleScale;
  };
  if (rotateIcon && rotateIcon->activeSelf())
    place(rotateIcon, [&](float sx, float sy) { return eng::Vec2{o[0] - W / 2 + (1 - sx), o[3] - H / 2 + (1 - sy)}; });
  if (scaleIconState) {
    // The offsets are used as left, top, right, bottom. A handle of scale 1 sits on the corner and
    // a smaller one moves inwards: for a 4 by 2 item, scale 0.6 and no offsets, left-top is (-1.6,
    // 0.6).
    place(scaleIcon[0], [&](float sx, float sy) { return eng::Vec2{o[0] - W / 2 + (1 - sx), H / 2 + o[1] - (1 - sy)}; });
    place(scaleIcon[1], [&](float sx, float sy) { return eng::Vec2{W / 2 + o[2] - (1 - sx), H / 2 + o[1] - (1 - sy)}; });
    place(scaleIcon[2], [&](float sx, float sy) { return eng::Vec2{W / 2 + o[2] - (1 - sx), o[3] - H / 2 + (1 - sy)}; });
    place(scaleIcon[3], [&](float sx, float sy) { return eng::Vec2{o[0] - W / 2 + (1 - sx), o[3] - H / 2 + (1 - sy)}; });
  }
  if (resizeIconState) {
    place(resizeIcon[0], [&](float sx, float) { return eng::Vec2{o[0] - W / 2 + (1 - sx), 0}; });
    place(resizeIcon[1], [&](float, float sy) { return eng::Vec2{0, H / 2 + o[1] - (1 - sy)}; });
    place(resizeIcon[2], [&](float sx, float) { return eng::Vec2{W / 2 + o[2] - (1 - sx), 0}; });
    place(resizeIcon[3], [&](float, float sy) { return eng::Vec2{0, o[3] - H / 2 + (1 - sy)}; });
    // The indicator is moved only while the resize handles are shown: to the middle of the top
    // edge when reversed, otherwise to the middle of the left edge.
    if (isWeapon)
      if (auto* ind = indicator.Get()) ind->localPosition = isReverse ? eng::Vec2{0, H / 2} : eng::Vec2{-W / 2, 0};
  }
}
