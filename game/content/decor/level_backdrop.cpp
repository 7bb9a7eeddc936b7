#include "game/content/decor/level_backdrop.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/shape_renderer.h"
#include "game/play/decor/decorative_effects.h"

namespace content {

namespace {

// Behind the map and its hazards (platforms draw at 0, turrets at 6).
constexpr int kFarOrder = -60;
constexpr int kNearOrder = -50;
constexpr float kRecordFireworkLength = 1.6f;  ///< real seconds

// Sets the firework off when the record banner's pop-in clip ends.
class RecordFireworkCue : public eng::Component {
 public:
  eng::Ref<eng::Animator> firework;
  bool HandleMessage(const std::string& name) override {
    if (name != "ShowGetItem") return false;
    if (auto* f = firework.Get()) f->SetTrigger("firework");
    return false;  // the banner's own handling goes on
  }
};

eng::ShapeRenderer* Shape(eng::World& w, eng::GameObject* parent, const std::string& name, eng::Vec2 at,
                          eng::ShapeRenderer::Shape shape, eng::Vec2 size, eng::Color color, int order) {
  auto* o = w.CreateObject(name, parent);
  o->localPosition = at;
  auto* r = o->AddComponent<eng::ShapeRenderer>();
  r->shape = shape;
  r->size = size;
  r->color = color;
  r->sortingOrder = order;
  return r;
}

// Rolling hills, with a campfire on the nearest one.
eng::GameObject* BuildHills(eng::World& w, eng::GameObject* parent) {
  auto* bg = w.CreateObject("BackgroundHills", parent);
  for (int i = 0; i < 9; ++i) {
    float x = -40 + float(i) * 24;
    Shape(w, bg, "Hill" + std::to_string(i), {x, -6}, eng::ShapeRenderer::Shape::Circle, {34, 26},
          eng::Color(0.45f, 0.66f, 0.42f, 1), kFarOrder);
  }
  // The campfire: its flames flicker until the animator's "Off" puts them out.
  auto* fireObj = w.CreateObject("Campfire", bg);
  fireObj->localPosition = {100, 6.6f};
  Shape(w, fireObj, "Logs", {0, 0}, eng::ShapeRenderer::Shape::Box, {1.6f, 0.35f}, eng::Color(0.35f, 0.22f, 0.12f, 1),
        kNearOrder);
  eng::Ref<eng::ShapeRenderer> flame(Shape(w, fireObj, "Flame", {0, 0.7f}, eng::ShapeRenderer::Shape::Circle,
                                           {1, 1.3f}, eng::Color(1, 0.55f, 0.1f, 0.9f), kNearOrder + 1));
  eng::AnimatorController c;
  c.AddState("Burning", 0.8f, true).SetPose([flame](float n, float) {
    if (auto* f = flame.Get()) {
      f->SetEnabled(true);
      f->size = eng::Vec2{1, 1.3f} * (0.85f + 0.15f * std::sin(2 * std::numbers::pi_v<float> * n));
    }
  });
  c.AddState("Out", 0).SetPose([flame](float, float) {
    if (auto* f = flame.Get()) f->SetEnabled(false);
  });
  c.AddTrigger("Off");
  c.AddTransition("Burning", "Out").OnTrigger("Off");
  auto* animator = fireObj->AddComponent<eng::Animator>();
  animator->SetController(std::move(c));
  fireObj->AddComponent<Fire>()->fire = animator;
  return bg;
}

// A skyline of towers, faint, so nothing in it reads as a wall to land on.
eng::GameObject* BuildCity(eng::World& w, eng::GameObject* parent) {
  auto* bg = w.CreateObject("BackgroundCity", parent);
  for (int i = 0; i < 22; ++i) {
    float height = 8 + float((i * 7) % 5) * 3;
    Shape(w, bg, "Tower" + std::to_string(i), {-40 + float(i) * 9, height / 2 - 2},
          eng::ShapeRenderer::Shape::Box, {6, height}, eng::Color(0.62f, 0.72f, 0.86f, 0.5f), kFarOrder);
  }
  return bg;
}

// Far mountains.
eng::GameObject* BuildMountains(eng::World& w, eng::GameObject* parent) {
  auto* bg = w.CreateObject("BackgroundMountains", parent);
  for (int i = 0; i < 8; ++i) {
    float x = -40 + float(i) * 28, h = 14 + float(i % 3) * 5;
    auto* peak = Shape(w, bg, "Mountain" + std::to_string(i), {x, -2}, eng::ShapeRenderer::Shape::Polygon, {1, 1},
                       eng::Color(0.62f, 0.68f, 0.84f, 0.55f), kFarOrder);
    peak->points = {{-17, 0}, {0, h}, {17, 0}};
  }
  return bg;
}

}  // namespace

void BuildLevelBackdrop(eng::World& w, eng::GameObject& camera, bool isCustomize) {
  // Built switched off: the chooser switches one background on when created.
  auto* holder = w.CreateObject("Backgrounds");
  std::vector<eng::GameObject*> list{BuildHills(w, holder), BuildCity(w, holder), BuildMountains(w, holder)};
  for (auto* bg : list) bg->SetActive(false);
  auto* chooser = holder->AddComponent<Backgroundrand>();
  for (auto* bg : list) chooser->listBG.emplace_back(bg);
  chooser->isCustomize = isCustomize;
  // The editor's floor lies two units below the maps' ground: the backgrounds stand on it.
  if (isCustomize) holder->localPosition = {0, -2};

  // A band of clouds that trails the camera.
  auto* clouds = w.CreateObject("Clouds");
  clouds->localPosition = camera.position();
  for (int i = 0; i < 5; ++i)
    Shape(w, clouds, "Cloud" + std::to_string(i), {-24 + float(i) * 12, 6 + float(i % 2) * 2},
          eng::ShapeRenderer::Shape::Circle, {6, 2.4f}, eng::Color(1, 1, 1, 0.7f), kFarOrder - 1);
  auto* follow = clouds->AddComponent<bgAutomove>();
  follow->target = &camera;
  follow->smoother = 3;
}

void BuildRecordFirework(eng::World& w, eng::GameObject& camera, eng::GameObject& recordBanner) {
  // Above the dim of the end panel (100), at the top of the view.
  auto* burst = w.CreateObject("Firework", &camera);
  burst->localPosition = {0, 5};
  auto* look = burst->AddComponent<eng::ShapeRenderer>();
  look->shape = eng::ShapeRenderer::Shape::Polygon;
  for (int i = 0; i < 16; ++i) {
    float a = float(i) * std::numbers::pi_v<float> / 8;
    float r = i % 2 ? 0.8f : 3;
    look->points.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  look->color = eng::Color(1, 0.85f, 0.25f, 0.9f);
  look->sortingOrder = 110;
  look->SetEnabled(false);
  auto* script = burst->AddComponent<FireworkScript>();
  script->spr = look;

  eng::Ref<FireworkScript> s(script);
  eng::Ref<eng::GameObject> target = burst->ref();
  eng::AnimatorController c;
  c.AddState("FireworkIdle", 0);
  c.AddState("FireworkBurst", kRecordFireworkLength)
      .SetPose([target](float n, float) {
        if (auto* o = target.Get()) o->localScale = eng::Vec2{1, 1} * (0.2f + n);
      })
      .AddEvent(0, "FireworkStart", [s] {
        if (auto* f = s.Get()) {
          f->play = true;
          f->_Play();
        }
      })
      .AddEvent(kRecordFireworkLength, "FireworkEnd", [s] {
        if (auto* f = s.Get()) f->resetGO();
      });
  c.AddTrigger("firework");
  c.AddAnyStateTransition("FireworkBurst").OnTrigger("firework");
  c.AddTransition("FireworkBurst", "FireworkIdle").AtExitTime();
  auto* animator = burst->AddComponent<eng::Animator>();
  animator->SetController(std::move(c));
  animator->updateMode = eng::TimeMode::Unscaled;

  // The banner's pop ends with its "ShowGetItem" event: the firework goes up.
  auto* cue = recordBanner.AddComponent<RecordFireworkCue>();
  cue->firework = animator;
}

}  // namespace content
