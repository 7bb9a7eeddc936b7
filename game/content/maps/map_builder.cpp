/*
 * Turns layout data into world objects. RegisterMapTemplates stores one builder per map, and
 * running it calls BuildMapFromLayout on the new root. That adds platforms and walls through
 * AddPlatform, decorates them, then adds hazards, the optional saw, the pickups and the prop
 * spots, and ends with the config. Object names matter, since the decoration is chosen by name
 * prefix.
 */
#include "game/content/maps/map_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/content/decoration/decoration_panel.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/shape_renderer.h"
#include "game/content/hazards/hazard_builders.h"
#include "game/content/layers.h"
#include "game/content/pickups/pickup_templates.h"
#include "game/play/maps/map_config_script.h"
#include "game/play/maps/saw_position.h"
#include "game/play/props/props_position_manager.h"

namespace content {

namespace {

constexpr eng::Color kPlatform{0.36f, 0.30f, 0.26f, 1};
constexpr eng::Color kPlatformTop{0.40f, 0.70f, 0.32f, 1};
constexpr eng::Color kWall{0.50f, 0.50f, 0.56f, 1};
constexpr eng::Color kSaw{0.75f, 0.75f, 0.80f, 1};

void AddHazard(eng::World& w, eng::GameObject* parent, const HazardSpot& h) {
  using K = HazardSpot::Kind;
  // There is no default, so a kind without a case here is passed over and adds nothing.
  switch (h.kind) {
    case K::ArrowTurret: AddArrowTurret(w, parent, h.position, h.facing); break;
    case K::ArrowRain: AddArrowRain(w, parent, h.position); break;
    case K::CannonTurret: AddCannonTurret(w, parent, h.position, h.facing); break;
    case K::RocketTurret: AddRocketTurret(w, parent, h.position, h.facing); break;
    case K::BulletTurret: AddBulletTurret(w, parent, h.position, h.facing); break;
    case K::Tnt: AddTnt(w, parent, h.position); break;
    case K::TntWall: AddTntWall(w, parent, h.position, h.height); break;
    // Kinds share the spot's fields but not their ranges: the layouts give a meteor shower 24 to
    // 44 in `facing`, where turrets hold angles such as 180.
    case K::MeteorShower: AddMeteorShower(w, parent, h.position, h.facing); break;
    // For a pad the layouts put 0 to 3 in `height`, against 4 to 7 for a TNT wall.
    case K::Pad: AddBouncePad(w, parent, h.position, h.height); break;
    case K::Glove: AddGlove(w, parent, h.position, h.facing); break;
  }
}

// The decorative saw up the left wall, with its wall strip and particle spot,
// placed by the screen's shape.
void AddSawGroup(eng::World& w, eng::GameObject* parent) {
  auto* group = w.CreateObject("SawGroup", parent);
  group->localPosition = {0, 24};
  auto* wall = w.CreateObject("SawWall", group);
  auto* wallLook = wall->AddComponent<eng::ShapeRenderer>();
  wallLook->size = {0.6f, 3};
  wallLook->color = eng::Color(kWall.r, kWall.g, kWall.b, 0.5f);
  wallLook->sortingOrder = -5;
  auto* particle = w.CreateObject("SawParticles", group);
  auto* saw = w.CreateObject("Saw", group);
  auto* sawLook = saw->AddComponent<eng::ShapeRenderer>();
  sawLook->shape = eng::ShapeRenderer::Shape::Circle;
  sawLook->size = {2.4f, 2.4f};
  sawLook->color = kSaw;
  sawLook->outlineColor = eng::Color(0.2f, 0.2f, 0.25f, 1);
  sawLook->outlineWidth = 0.12f;
  sawLook->sortingOrder = -5;
  // SawPosition is handed both the wall and the particle spot, so they have to be created before
  // this point.
  auto* place = saw->AddComponent<SawPosition>();
  place->Wall1 = wall;
  place->ParIntro = particle;
}

}  // namespace

void AddPlatform(eng::World& w, eng::GameObject* parent, const PlatformSpec& p, const std::string& name,
                 eng::Color color) {
  auto* o = w.CreateObject(name, parent);
  o->tag = "PLATFORM";
  o->layer = kLayerGround;
  o->localPosition = p.center;
  o->localRotation = p.rotation;
  o->AddComponent<eng::BoxCollider2D>(p.size);
  auto* look = o->AddComponent<eng::ShapeRenderer>();
  look->size = p.size;
  look->color = color;
  look->outlineColor = eng::Color(0, 0, 0, 0.35f);
  look->outlineWidth = 0.05f;
  auto* area = w.CreateObject(name + "Area", o);
  area->tag = "PLATFORM";
  area->layer = kLayerGround;
  // Centred on the top edge, so one half of the trigger's doubled height reaches above the
  // platform and the other lies inside it. As a child object it tilts with a sloped platform.
  area->localPosition = {0, p.size.y * 0.5f};
  auto* trigger = area->AddComponent<eng::BoxCollider2D>(eng::Vec2{p.size.x, kTriggerAreaHeight * 2});
  trigger->SetTrigger(true);
  auto* grass = area->AddComponent<eng::ShapeRenderer>();
  grass->size = {p.size.x, 0.12f};
  // Shifted down by half its 0.12 height, the grass strip ends flush with the platform's top.
  grass->offset = {0, -0.06f};
  grass->color = kPlatformTop;
}

void BuildMapFromLayout(eng::World& w, eng::GameObject& root, const MapLayout& layout, bool bonusMap) {
  int i = 0;
  for (const PlatformSpec& p : layout.platforms) AddPlatform(w, &root, p, "Platform" + std::to_string(i++), kPlatform);
  i = 0;
  for (const PlatformSpec& p : layout.walls) AddPlatform(w, &root, p, "Wall" + std::to_string(i++), kWall);
  // The decoration's choices: the platform colour, and the block look on the walls.
  for (auto& child : root.children()) {
    // The names given by the two loops above pick the decoration, so a changed prefix there loses
    // it. This runs before the hazards and prop spots join the root; the "Area" children sit one
    // level lower and are not visited.
    if (child->name.starts_with("Platform")) DecoratePlatforms(*child);
    else if (child->name.starts_with("Wall")) DecorateBlocks(*child);
  }
  auto* hazards = w.CreateObject("Hazards", &root);
  for (const HazardSpot& h : layout.hazards) AddHazard(w, hazards, h);
  if (layout.sawByAspect) AddSawGroup(w, &root);
  // Every map gets its pickups' manager, also without coins or items: it is
  // what counts the map's plays.
  AddPickupGroups(w, &root, layout.pickups);

  auto* spots = w.CreateObject("PropsPosition", &root);
  spots->tag = "formaps";
  // Created before the prop spots so that it stays the first child.
  auto* center = w.CreateObject("Center", spots);
  center->localPosition = layout.center;
  auto* props = spots->AddComponent<PropsPositionManager>();
  // The bonus layouts list no prop spots, so this flag and the two copied from it come out false
  // there.
  props->isHaveProps = !layout.propSpots.empty();
  // Any prop may be a cannon or a rocket launcher.
  props->isHaveCanon = props->isHaveRocket = props->isHaveProps;
  props->isBonusMap = bonusMap;
  props->PropsPrefabs = kPropMarkerTemplate;
  i = 0;
  for (eng::Vec2 at : layout.propSpots) {
    auto* spot = w.CreateObject("PropSpot" + std::to_string(i++), spots);
    spot->localPosition = at;
    props->listPosition.emplace_back(spot);
  }
  auto* config = root.AddComponent<MapConfigScript>();
  config->_Center = center;
  config->_zoomValue = layout.zoom;
}

void RegisterMapTemplates(eng::World& w) {
  RegisterPickupTemplates(w);
  for (bool bonus : {false, true})
    for (const MapLayout& layout : bonus ? BonusMapLayouts() : NormalMaps()) {
      // A second call leaves the registered maps as they are, and a repeated name keeps its first
      // layout.
      if (w.HasTemplate(layout.name)) continue;
      // The builder runs later, when a map is created. It can hold `layout` by reference because
      // the layouts are static arrays; `bonus` is copied, as the loop variable is gone by then.
      w.RegisterTemplate(std::string(layout.name),
                         [&w, &layout, bonus](eng::GameObject& root) { BuildMapFromLayout(w, root, layout, bonus); });
    }
}

}  // namespace content
