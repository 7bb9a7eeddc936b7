/*
 * Builds the trap items from colliders, shapes and scripts, and registers each builder under its
 * template name. A thrower gets a trigger box, row objects and a listener that carries its
 * projectile's name; the bear trap links two jaws to its enter and exit events. The chain
 * instantiates its links while it is being built, so the link template must be registered before a
 * chain is created. Fittings run on an item's root once its builder has finished.
 */
#include "game/content/traps/trap_templates.h"

#include <string>

#include "engine/anim/rotation_tween.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/content/hazards/explosive_templates.h"
#include "game/content/hazards/explosive_tuning.h"
#include "game/content/traps/trap_looks.h"
#include "game/content/traps/trap_projectile_builders.h"
#include "game/content/traps/trap_tuning.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/explosives/tnt_script.h"
#include "game/play/hazards/traps/chain_control.h"
#include "game/play/hazards/traps/tnt_control.h"
#include "game/play/hazards/traps/traps_control.h"

namespace content {

namespace {

using namespace trap_look;

// The item's size box. A thrower's box is a trigger: its projectiles start
// at its back edge and fly out through it.
eng::BoxCollider2D* SizeBox(eng::GameObject& root, eng::Vec2 size, bool trigger) {
  auto* box = root.AddComponent<eng::BoxCollider2D>(size);
  box->SetTrigger(trigger);
  return box;
}

TrapsControl* AddTrap(eng::GameObject& root, eng::BoxCollider2D* box) {
  // `box` is the collider that stands for the item's size. The bear trap has two and must pass its
  // plate, not the zone.
  auto* trap = root.AddComponent<TrapsControl>();
  trap->box = box;
  return trap;
}

// Row objects are children of the root, so they follow it when it is moved or turned. Their index
// in `parent` is the index in `heights`, which must hold at least `count` values.
void AddRows(eng::GameObject& root, TrapsControl& trap, const float* heights, int count) {
  for (int i = 0; i < count; ++i) {
    auto* row = root.world().CreateObject("Row" + std::to_string(i), &root);
    row->localPosition = {0, heights[i]};
    trap.parent.push_back(row);
  }
}

// A housing facing +x (its front, where the projectiles leave, on the right).
void Housing(eng::GameObject& root, eng::Vec2 size, eng::Color body) {
  Box(root, size, {}, body, kItemOrder, 0.06f);
  // Both plates end flush with the housing: at width 1.0 the front one is 0.16 wide around 0.42
  // and so ends at 0.5, and the back one is 0.12 wide around -0.44 and ends at -0.5.
  Box(root, {size.x * 0.16f, size.y * 0.9f}, {size.x * 0.42f, 0}, kDarkSteel, kItemOrder + 1, 0.03f);
  // Warning stripes on the back plate.
  Box(root, {size.x * 0.12f, size.y}, {-size.x * 0.44f, 0}, kWarning, kItemOrder + 1, 0.03f);
}

void BuildShurikenThrower(eng::GameObject& root) {
  auto* box = SizeBox(root, kShurikenThrowerSize, true);
  Housing(root, kShurikenThrowerSize, kSteel);
  Circle(root, kShurikenThrowerSize.y * 0.45f, {0.05f, 0}, kDarkSteel, kItemOrder + 2);
  auto* trap = AddTrap(root, box);
  const float row[] = {0};
  AddRows(root, *trap, row, 1);
  trap->eventInGame.AddListener(trap, &TrapsControl::Shuriken, std::string(kShurikenTemplate));
}

void BuildKnifeThrower(eng::GameObject& root) {
  auto* box = SizeBox(root, kKnifeThrowerSize, true);
  Housing(root, kKnifeThrowerSize, kWood);
  // The slots are drawn from the same heights as the rows below, so the picture and the row
  // objects stay lined up.
  for (float y : kBladeRowY) Box(root, {kKnifeThrowerSize.x * 0.6f, 0.12f}, {0.05f, y}, kDarkSteel, kItemOrder + 2, 0);
  auto* trap = AddTrap(root, box);
  AddRows(root, *trap, kBladeRowY, 3);
  trap->eventInGame.AddListener(trap, &TrapsControl::Knife, std::string(kKnifeTemplate));
}

// Upright, spikes leave downwards.
void BuildSpikeLauncher(eng::GameObject& root) {
  eng::Vec2 s = kSpikeLauncherSize;
  auto* box = SizeBox(root, s, true);
  Box(root, s, {}, kSteel, kItemOrder, 0.06f);
  Box(root, {s.x, s.y * 0.1f}, {0, s.y * 0.45f}, kWarning, kItemOrder + 1, 0.03f);
  for (float y : kBladeRowY) Box(root, {s.x * 0.5f, 0.1f}, {0, y}, kDarkSteel, kItemOrder + 2, 0);
  // The nose reaches 0.2 below the box, to -1.0 for a height of 1.6, so the drawing is a little
  // longer than the collider.
  Polygon(root, {{-s.x * 0.5f, -s.y * 0.5f}, {s.x * 0.5f, -s.y * 0.5f}, {0, -s.y * 0.5f - 0.2f}}, kDarkSteel,
          kItemOrder + 1);
  auto* trap = AddTrap(root, box);
  AddRows(root, *trap, kBladeRowY, 3);
  trap->eventInGame.AddListener(trap, &TrapsControl::Spiked, std::string(kSpikeTemplate));
}

// One jaw, hinged at the middle of the plate: it lies flat towards `side`
// (−1 left, +1 right) and turns up to shut.
eng::RotationTween* AddJaw(eng::GameObject& root, const char* name, float side) {
  auto* jaw = root.world().CreateObject(name, &root);
  // The jaw's origin is its hinge, on the plate's top face at y 0.125. From 0.04 off centre a 0.8
  // long jaw ends at 0.84, inside the plate's half width of 0.9.
  jaw->localPosition = {0.04f * side, kBearTrapBaseSize.y * 0.5f};
  jaw->AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Kinematic);
  eng::Vec2 middle{side * kJawSize.x * 0.5f, kJawSize.y * 0.5f};
  jaw->AddComponent<eng::BoxCollider2D>(kJawSize, middle);
  Box(*jaw, kJawSize, middle, kSteel, kItemOrder + 2, 0.03f);
  std::vector<eng::Vec2> teeth;
  const int n = 5;
  // Points lie every 0.08 along the jaw's upper edge and the odd ones are raised by 0.16, which
  // gives five teeth.
  for (int i = 0; i <= 2 * n; ++i) {
    float x = side * kJawSize.x * float(i) / float(2 * n);
    teeth.push_back({x, kJawSize.y + (i % 2 == 1 ? 0.16f : 0)});
  }
  teeth.push_back({side * kJawSize.x, kJawSize.y});
  Polygon(*jaw, std::move(teeth), kBlade, kItemOrder + 3, 0.02f);
  auto* swing = jaw->AddComponent<eng::RotationTween>();
  swing->from = 0;
  // The sign mirrors the swing: the right jaw turns to +80 degrees and the left one to -80, so
  // both rise towards the middle.
  swing->to = side * kJawClosedDegrees;
  swing->duration = kJawSwingSeconds;
  swing->SetEnabled(false);  // open until something steps in
  return swing;
}

void BuildBearTrap(eng::GameObject& root) {
  // The solid plate has to be added before the zone, because an item's first box collider gives
  // its size.
  auto* plate = SizeBox(root, kBearTrapBaseSize, false);
  // The offset rests the zone on the plate: its centre is at (0.25 + 1.3) / 2 = 0.775, so it spans
  // 0.125 to 1.425.
  auto* zone = root.AddComponent<eng::BoxCollider2D>(kBearTrapZoneSize,
                                                     eng::Vec2{0, (kBearTrapBaseSize.y + kBearTrapZoneSize.y) * 0.5f});
  zone->SetTrigger(true);
  Box(root, kBearTrapBaseSize, {}, kDarkSteel, kItemOrder, 0.05f);
  Circle(root, 0.22f, {0, kBearTrapBaseSize.y * 0.5f}, kWarning, kItemOrder + 4, 0.03f);
  auto* trap = AddTrap(root, plate);
  // Each jaw has its own listener on both events, so one entry or exit reaches the two of them.
  for (auto [name, side] : {std::pair{"JawLeft", -1.0f}, std::pair{"JawRight", 1.0f}}) {
    eng::Ref<eng::RotationTween> jaw = AddJaw(root, name, side);
    trap->eventEnter.AddListener(trap, &TrapsControl::BearTrap, jaw);
    trap->eventExit.AddListener(trap, &TrapsControl::ExitBearTrap, jaw);
  }
}

// Hangs from the top of its box: the root is held at that point, the links
// hang below it, the last one a heavy weight.
void BuildChain(eng::GameObject& root) {
  eng::World& w = root.world();
  float linkSpan = 2 * kChainLinkRadius + kChainLinkGap;
  float weightRadius = kChainLinkRadius * kChainWeightScale;
  // Eight spans of 0.34 make 2.72, and the weight's larger radius (0.308 against 0.14) adds 0.336,
  // so the box is 3.056 high and the links fill it from top to bottom.
  float length = kChainLinks * linkSpan + 2 * (weightRadius - kChainLinkRadius);
  SizeBox(root, {kChainWidth, length}, true);
  auto* holder = root.AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Static);
  holder->SetMass(1);
  holder->SetInertia(0);  // held at one point and unable to turn: it stays put
  auto* pin = root.AddComponent<eng::HingeJoint2D>();
  float top = length * 0.5f;
  pin->SetAnchor({0, top});
  Box(root, {kChainWidth, 0.16f}, {0, top + 0.08f}, kDarkSteel, kItemOrder + 3, 0.04f);

  auto* links = w.CreateObject("Links", &root);
  auto* chain = root.AddComponent<ChainControl>();
  chain->parentOfRigid = links;
  eng::Rigidbody2D* above = holder;
  // `y` runs down the chain and stands at the middle of a gap between links at the start of each
  // pass.
  float y = top;
  for (int i = 0; i < kChainLinks; ++i) {
    bool weight = i == kChainLinks - 1;
    float r = weight ? weightRadius : kChainLinkRadius;
    y -= kChainLinkGap * 0.5f + r;
    // The callback places the link in the space of `links` and, for the weight, replaces the mass
    // its template set. It relies on the link's builder having added the body already.
    eng::GameObject* link = w.Instantiate(kChainLinkTemplate, {}, 0, links, [&](eng::GameObject& l) {
      l.localPosition = {0, y};
      if (weight) {
        l.localScale = {kChainWeightScale, kChainWeightScale};
        l.GetComponent<eng::Rigidbody2D>()->SetMass(kChainWeightMass);
      }
    });
    // If a link cannot be made, the chain simply ends at the previous one.
    if (!link) break;
    auto* hinge = link->AddComponent<eng::HingeJoint2D>();
    hinge->SetConnectedBody(above);
    // The hinge sits in the middle of the gap above the link. The anchor is in the link's unscaled
    // space, hence the division: the weight's 0.338 becomes about 0.154 at scale 2.2, while a
    // plain link uses 0.17.
    hinge->SetAnchor({0, (r + kChainLinkGap * 0.5f) / link->localScale.y});
    above = link->GetComponent<eng::Rigidbody2D>();
    y -= r + kChainLinkGap * 0.5f;
  }
}

void BuildTntItem(eng::GameObject& root) {
  // A kinematic body is not pulled by gravity, so the item stays where it was placed as long as it
  // keeps this type.
  auto* rb = root.AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Kinematic);
  rb->SetMass(kTntItemMass);
  root.AddComponent<eng::BoxCollider2D>(kTntSize);
  AddTntLook(root);
  auto* tnt = root.AddComponent<TNTScript>();
  tnt->isCustom = true;
  tnt->breakForce = kTntBreakForce;
  tnt->effect = AddTntExplosion(root.world(), root);
  root.AddComponent<TNTControl>();
}

}  // namespace

void RegisterTrapTemplates(eng::World& world, TrapItemFittings fittings) {
  world.RegisterTemplate(kShurikenTemplate, BuildShuriken);
  world.RegisterTemplate(kKnifeTemplate, BuildKnife);
  world.RegisterTemplate(kSpikeTemplate, BuildSpike);
  world.RegisterTemplate(kChainLinkTemplate, BuildChainLink);
  struct Item {
    const char* name;
    void (*build)(eng::GameObject&);
  };
  for (Item item : {Item{kShurikenThrowerTemplate, BuildShurikenThrower}, Item{kKnifeThrowerTemplate, BuildKnifeThrower},
                    Item{kSpikeLauncherTemplate, BuildSpikeLauncher}, Item{kBearTrapTemplate, BuildBearTrap},
                    Item{kChainTemplate, BuildChain}, Item{kTntItemTemplate, BuildTntItem}})
    world.RegisterTemplate(item.name, [build = item.build, fittings](eng::GameObject& root) {
      // The order matters: fittings may look for the size box and other parts that the builder
      // adds. Projectiles and chain links are registered without fittings.
      build(root);
      if (fittings) fittings(root);
    });
}

}  // namespace content
