#include "game/content/home_intro.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/explosion_force2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/key_value_store.h"
#include "game/content/decoration/decoration_panel.h"
#include "game/content/layers.h"
#include "game/content/vehicles/vehicle_templates.h"
#include "game/play/camera/slow_motion_home.h"
#include "game/play/maps/saw_position.h"
#include "game/play/vehicles/vehicles_movement.h"
#include "game/screens/check_intro.h"
#include "game/screens/intro.h"
#include "game/screens/panel_animator.h"
#include "game/state/stored_keys.h"

namespace content {

namespace {

// The saw group's place: SawPosition's table puts the wall on the ground.
constexpr eng::Vec2 kSawGroup{0, 18.8f};
constexpr float kWallHeight = 3;
constexpr float kSawRadius = 1.2f;
constexpr float kGroundShown = 2;   // ground below the ground's top at the view's bottom
constexpr float kSawMargin = 0.5f;  // room around the saw inside the view
constexpr float kMinViewSize = 10;
// The saw hangs in the sky like a moon; it keeps clear of the home screen's
// corners: at most this much sky above it (a taller view shows more ground
// instead, so it stays over the reward column) and, when it rises into the
// top band of the colour picker's title, right of that title.
constexpr float kSkyAboveSaw = 3.6f;
constexpr float kPickerBand = 0.12f;  // of the view's height, from the top
// Where the picker's title ends (it grows with the screen's height), with a
// margin, in screen heights from the left edge.
constexpr float kPickerTitleEnd = 0.355f;
// Half the width of the game's title, centred at the top, in screen heights.
constexpr float kGameTitleHalf = 0.437f;
constexpr eng::Vec2 kGroundSize{100, 6};
// The intro vehicles start this far left of the view, above the ground.
constexpr eng::Vec2 kIntroVehicleStart{-4, 1.25f};
constexpr float kExplosionRadius = 6, kExplosionForce = 4000;

const eng::Color kGround{0.30f, 0.42f, 0.28f, 1};
const eng::Color kWall{0.55f, 0.50f, 0.46f, 1};
const eng::Color kSaw{0.75f, 0.76f, 0.80f, 1};

eng::ShapeRenderer* Look(eng::GameObject& o, eng::ShapeRenderer::Shape shape, eng::Vec2 size, eng::Color color) {
  auto* r = o.AddComponent<eng::ShapeRenderer>();
  r->shape = shape;
  r->size = size;
  r->color = color;
  r->outlineColor = eng::Color(0, 0, 0, 0.4f);
  r->outlineWidth = 0.06f;
  return r;
}

void BuildExplosion(eng::GameObject& root) {
  auto* ps = root.AddComponent<eng::ParticleSystem>();
  ps->duration = 1.2f;
  ps->burstCount = 60;
  ps->startLifetime = {0.5f, 1.2f};
  ps->startSpeed = {3, 12};
  ps->startSize = {0.4f, 1.1f};
  ps->endSizeFactor = 2;
  ps->drag = 2.5f;
  ps->spread = 360;
  ps->sortingOrder = 20;
  ps->startColorMin = eng::Color(1, 0.35f, 0.05f, 0.95f);
  ps->startColorMax = eng::Color(1, 0.9f, 0.3f, 0.95f);
  auto* push = root.AddComponent<eng::ExplosionForce2D>();
  push->radius = kExplosionRadius;
  push->force = kExplosionForce;
}

}  // namespace

void RegisterIntroTemplates(eng::World& world) { world.RegisterTemplate(kIntroExplosionTemplate, BuildExplosion); }

IntroView IntroViewFor(float aspect) {
  const SawPosition::Placement at = SawPosition::ForAspect(aspect);
  const float wide = aspect > 0 ? aspect : 16.0f / 9;
  IntroView v;
  v.groundTop = kSawGroup.y + at.wall.y - kWallHeight / 2;
  const float bottom = v.groundTop - kGroundShown;
  const float sawTop = kSawGroup.y + at.saw.y + kSawRadius + kSawMargin;
  const float sawLeft = kSawGroup.x + at.saw.x - kSawRadius - kSawMargin;
  // Tall enough for the saw above the ground, wide enough for it left of the
  // centre; never closer than the level's own view.
  const float forHeight = (sawTop - bottom) / 2, forWidth = -sawLeft / wide;
  float size = std::max({kMinViewSize, forHeight, forWidth});
  // A view as wide as the saw needs (a narrow screen) keeps the saw at the
  // left edge: it hangs below the picker's band, a little further out if
  // need be; a view as tall as it needs has it at the top, right of the
  // picker's title.
  // Between the picker's title and the game's title there is room for the
  // saw only on wide screens; elsewhere it too hangs at the left edge.
  const float sawRightShifted = (kPickerTitleEnd + kSawRadius / size) / wide;
  const bool roomAtTop = sawRightShifted <= 0.5f - kGameTitleHalf / wide + 0.01f;
  const bool atLeftEdge = forWidth >= forHeight && forWidth >= kMinViewSize;
  if ((atLeftEdge || !roomAtTop) && bottom + 2 * size - sawTop < kSkyAboveSaw)
    size = (sawTop + kSkyAboveSaw - bottom) / 2;
  v.orthographicSize = size;
  const float halfWidth = size * wide;
  const float top = std::min(bottom + 2 * size, sawTop + kSkyAboveSaw);
  float centerX = 0;
  if (top - sawTop < kPickerBand * 2 * size)
    centerX = std::min(0.0f, sawLeft + kSawMargin + halfWidth * (1 - 2 * kPickerTitleEnd / wide));
  v.center = {centerX, top - size};
  v.vehicleStartX = centerX - halfWidth + kIntroVehicleStart.x;
  return v;
}

void BuildHomeIntro(eng::World& w, eng::GameObject& camera, PanelAnimator& startPanel, SlowMotionHome& slow) {
  if (!w.HasTemplate(kIntroExplosionTemplate)) RegisterIntroTemplates(w);
  // The wall and the saw move with the screen's shape: the ground and the view follow them.
  const IntroView view = IntroViewFor(w.HasStore() ? w.store().GetFloat(stored_keys::scrensize, 0) : 0);
  const float groundTop = view.groundTop;
  camera.localPosition = view.center;
  if (auto* cam = camera.GetComponent<eng::Camera>()) cam->orthographicSize = view.orthographicSize;
  auto* ground = w.CreateObject("IntroGround");
  ground->layer = kLayerGround;
  ground->localPosition = {0, groundTop - kGroundSize.y / 2};
  ground->AddComponent<eng::BoxCollider2D>(kGroundSize);
  Look(*ground, eng::ShapeRenderer::Shape::Box, kGroundSize, kGround);
  DecoratePlatforms(*ground);

  auto* group = w.CreateObject("IntroSaw");
  group->localPosition = kSawGroup;
  auto* wall = w.CreateObject("IntroWall", group);
  wall->AddComponent<eng::BoxCollider2D>(eng::Vec2{0.6f, kWallHeight});
  Look(*wall, eng::ShapeRenderer::Shape::Box, {0.6f, kWallHeight}, kWall);
  DecorateBlocks(*wall);
  auto* marker = w.CreateObject("ParIntro", group);
  auto* saw = w.CreateObject("Saw", group);
  Look(*saw, eng::ShapeRenderer::Shape::Circle, {2.4f, 2.4f}, kSaw);
  auto* place = saw->AddComponent<SawPosition>();
  place->Wall1 = wall;
  place->ParIntro = marker;

  auto* check = wall->AddComponent<CheckIntro>();
  check->explosion = kIntroExplosionTemplate;
  check->parposition = marker;
  check->timeManager = &slow;
  check->_panelAnimator = &startPanel;

  // The eleven intro vehicles wait off screen left of the wall, switched off;
  // the intro switches one on and it drives into the wall.
  RegisterVehicleTemplates(w);
  auto* intro = w.CreateObject("Intro")->AddComponent<Intro>();
  for (int i = 0; i < Intro::kVehicleCount; ++i) {
    eng::GameObject* vehicle = w.Instantiate(IntroVehicleTemplateName(i), eng::Vec2{view.vehicleStartX, groundTop + kIntroVehicleStart.y});
    if (vehicle) vehicle->SetActive(false);
    intro->VehicleObj.emplace_back(vehicle);
    intro->vehiclesMovement.emplace_back(vehicle ? vehicle->GetComponentInChildren<VehiclesMovement>(true) : nullptr);
  }
}

}  // namespace content
