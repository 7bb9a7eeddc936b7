/*
 * Attaches a name tag to a ragdoll and moves it along each frame. SetTarget must be called soon
 * after creation, since OnUpdate destroys a tag that has no target. The late update then sets the
 * tag's visibility from the ragdoll's renderer and its place from the ragdoll's root.
 */
#include "game/duel/player_ui_name.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/net_view.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_world_anchor.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/player_manager_name.h"
#include "game/duel/stickman_config.h"

namespace {
constexpr float kAboveRagdoll = 2;  // world units over the ragdoll's root
}

// Without a main camera nothing counts as seen. Renderers other than shapes have radius 0, so only
// their object's position is tested.
bool SeenByMainCamera(const eng::Renderer& r) {
  const eng::GameObject& o = r.gameObject();
  if (!r.enabled() || !o.activeInHierarchy()) return false;
  eng::World& w = o.world();
  eng::Camera* cam = w.mainCamera();
  if (!cam) return false;
  eng::ViewTransform view = cam->View(w.screenWidth(), w.screenHeight());
  eng::Vec2 centre = o.position();
  float radius = 0;
  if (auto* s = dynamic_cast<const eng::ShapeRenderer*>(&r)) {
    eng::Vec2 scale = o.lossyScale();
    centre = o.TransformPoint(s->offset);
    // Half the diagonal of the scaled size, which covers the shape at any rotation: a 4 by 3 shape
    // at scale 1 gives 2.5 world units.
    radius = 0.5f * std::hypot(s->size.x * std::fabs(scale.x), s->size.y * std::fabs(scale.y));
  }
  eng::Vec2 p = view.ToScreen(centre);
  float reach = radius * view.pixelsPerUnit;
  // At 10 pixels per unit that radius reaches 25 pixels, so a centre at x -20 still counts as
  // visible and one at -30 does not. Each axis is tested separately, so near a screen corner the
  // answer can be true although the circle just misses.
  return p.x + reach >= 0 && p.x - reach <= view.screenWidth && p.y + reach >= 0 && p.y - reach <= view.screenHeight;
}

void PlayerUIName::OnCreate() {
  _canvasGroup = gameObject().GetComponent<eng::CanvasGroup>();
  if (eng::GameObject* parent = world().Find(kParentName)) gameObject().SetParent(parent, false);
  else std::fprintf(stderr, "warning: no %s for the name tag\n", kParentName);
}

void PlayerUIName::SetTarget(PlayerManagerName* newTarget) {
  // A null argument leaves the earlier target and text untouched.
  if (!newTarget) {
    std::fprintf(stderr, "error: a name tag was given no ragdoll\n");
    return;
  }
  target = newTarget;
  targetTransform = newTarget->gameObject().ref();
  targetRenderer = newTarget->gameObject().GetComponentInChildren<eng::Renderer>();
  characterControllerHeight = kAboveRagdoll;
  eng::NetView* view = newTarget->view();
  // With no view, or an owner who is not in the room, the name is empty and number -1 selects
  // black.
  const eng::RoomPlayer* owner = view ? duel::Rooms(world()).Player(view->ownerActor) : nullptr;
  if (auto* t = playerNameText.Get()) {
    // Another player's nickname: shown as typed, never as markup.
    t->text = owner ? eng::EscapeMarkup(owner->nickname) : std::string();
    t->color = StickmanConfig::GetColor(owner ? owner->number : -1);
  }
}

void PlayerUIName::OnUpdate() {
  if (!target) world().Destroy(&gameObject());
}

void PlayerUIName::OnLateUpdate() {
  PlayerManagerName* t = target.Get();
  if (!t) return;
  eng::Renderer* r = targetRenderer.Get();
  // Hidden through alpha, not by disabling the object, so this method keeps running and can show
  // the tag again.
  if (auto* group = _canvasGroup.Get()) group->alpha = r && SeenByMainCamera(*r) ? 1.f : 0.f;
  eng::GameObject* followed = targetTransform.Get();
  if (!followed) return;
  targetPosition = followed->position() + eng::Vec2{0, characterControllerHeight};
  if (auto* anchor = gameObject().GetComponent<eng::UIWorldAnchor>()) {
    anchor->worldPoint = targetPosition;
    anchor->offset = screenOffset;
    anchor->Place();
  }
}
