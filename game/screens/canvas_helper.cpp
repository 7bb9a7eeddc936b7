/*
 * Offset and Reset record the banner state in static members and broadcast it through two events
 * that fitted canvases subscribe to. On creation a helper finds or creates its safe-area child,
 * moves the other children into it, sets its anchors and remembers the unshrunk size and position.
 * Each banner change first restores that remembered layout and waits a frame before shrinking, so
 * shrinks do not add up.
 */
#include "game/screens/canvas_helper.h"

#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace {
constexpr const char* kSafeAreaName = "SafeArea";
constexpr int kUILayer = 5;
}  // namespace

void CanvasHelper::Offset(float bannerHeight) {
  // The state is stored as well as sent, because a canvas created later has missed the event and
  // reads it in FitSafeArea.
  value = bannerHeight;
  bannerShown = true;
  OnRect.Invoke(bannerHeight);
}

void CanvasHelper::Reset() {
  value = 0;
  bannerShown = false;
  OnReset.Invoke();
}

void CanvasHelper::OnCreate() {
  eng::GameObject* area = gameObject().FindChild(kSafeAreaName);
  if (!area) {
    area = world().CreateObject(kSafeAreaName, &gameObject());
    area->layer = kUILayer;
    area->AddComponent<eng::UIRect>()->FillParent();
  }
  _rectTransform = area->GetComponent<eng::UIRect>();
  AdoptChildren();
  StartSequence(FitSafeArea());
}

void CanvasHelper::OnLateUpdate() { AdoptChildren(); }

void CanvasHelper::OnDestroy() {
  // The events are static and outlive this component, while the handlers capture `this`.
  OnRect.Unsubscribe(onRectId_);
  OnReset.Unsubscribe(onResetId_);
}

void CanvasHelper::AdoptChildren() {
  eng::UIRect* rect = _rectTransform.Get();
  if (!rect) return;
  eng::GameObject* area = &rect->gameObject();
  // Only a direct child adopts its siblings: moving an ancestor of the area into the area would
  // make a cycle.
  if (area->parent() != &gameObject()) return;
  // Keep the drawing order: the safe area goes first, adopted children
  // follow in their order after what it already holds.
  std::vector<eng::GameObject*> children = gameObject().children();
  // The loop walks a copy, since SetParent takes children out of the canvas's own list.
  for (eng::GameObject* child : children)
    if (child != area && !child->IsDestroyPending()) child->SetParent(area, false);
}

eng::Sequence CanvasHelper::FitSafeArea() {
  eng::UIRect* rect = _rectTransform.Get();
  auto* canvas = gameObject().GetComponent<eng::Canvas>();
  if (!rect || !canvas) co_return;
  eng::Vec2 screen = canvas->screenSize();
  _safeArea = {{screenInsets.left, screenInsets.top},
               {screen.x - screenInsets.right, screen.y - screenInsets.bottom}};
  // Insets wider than the screen leave the whole screen rather than a
  // rectangle turned inside out.
  if (_safeArea.max.x <= _safeArea.min.x || _safeArea.max.y <= _safeArea.min.y) _safeArea = {{0, 0}, screen};
  canvas->SetSafeArea(_safeArea);
  std::tie(_minAnchor, _maxAnchor) = canvas->SafeAreaAnchors();
  rect->anchorMin = _minAnchor;
  rect->anchorMax = _maxAnchor;

  onRectId_ = OnRect.Subscribe([this](float h) { StartSequence(HandlerRect(h)); }, this);
  onResetId_ = OnReset.Subscribe(
      [this] {
        // A shrink still waiting for its frame now finds a newer generation and gives up, so a
        // banner hidden at once leaves no gap.
        ++layoutGeneration_;
        StartSequence(Default());
      },
      this);

  _sizeRoot = rect->sizeDelta;
  _localPositionRoot = rect->localPosition();
  int generation = layoutGeneration_;
  co_await Default();
  // A canvas made while a banner is up makes room for it at once, unless a
  // banner change already arrived and laid it out.
  if (bannerShown && generation == layoutGeneration_) StartSequence(HandlerRect(value));
}

eng::Sequence CanvasHelper::Default() {
  if (eng::UIRect* rect = _rectTransform.Get()) {
    rect->sizeDelta = _sizeRoot;
    rect->SetLocalPosition(_localPositionRoot);
  }
  co_await eng::NextFrame();
}

eng::Sequence CanvasHelper::HandlerRect(float h) {
  int generation = ++layoutGeneration_;
  co_await Default();
  if (generation != layoutGeneration_) co_return;
  ApplyShrink(h);
}

void CanvasHelper::ApplyShrink(float h) {
  eng::UIRect* rect = _rectTransform.Get();
  if (!rect) return;
  // With h = 100, f is 150: the height loses 125 and y drops by 37.5. A height of 0 still takes 75
  // and 12.5.
  float f = h + 50;
  rect->sizeDelta.y -= f * 0.5f + 50;
  eng::Vec2 p = rect->localPosition();
  rect->SetLocalPosition({p.x, p.y - f * 0.25f});
}
