/*
 * Turns a map's layout into pickup objects. AddPickupGroups registers the layers and templates,
 * makes a "Pickups" root with an ItemControlManager, builds one inactive group per item spot and
 * per coin row, and stores them in the manager's lists in layout order. Last it makes the banners,
 * which are copies of templates, so registration has to come first. Coins and items share one
 * collider setup and differ in look and in the component that handles them.
 */
#include "game/content/pickups/pickup_templates.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/content/layers.h"
#include "game/content/pickups/pickup_tuning.h"
#include "game/content/ui_kit.h"
#include "game/play/effects/self_ending_effects.h"
#include "game/play/pickups/coin_controller.h"
#include "game/play/pickups/item_control_manager.h"
#include "game/play/pickups/item_gradient.h"
#include "game/play/pickups/item_manager.h"
#include "game/play/pickups/item_random.h"
#include "game/play/pickups/move_item.h"
#include "game/play/pickups/tween_sprite.h"

namespace content {

namespace {

constexpr eng::Color kCoinGold{1, 0.80f, 0.15f, 1};
constexpr eng::Color kCoinRim{0.75f, 0.52f, 0.05f, 1};

struct ItemLook {
  const char* name;
  ItemType type;
  eng::Color color;
};
// The spot's six items, in the order ItemRandom names them.
constexpr std::array<ItemLook, 6> kItems{{
    {"Diamond1", ItemType::Diamond1, {0.66f, 0.50f, 0.80f, 1}},
    {"Diamond2", ItemType::Diamond2, {0.20f, 0.75f, 0.95f, 1}},
    {"Diamond3", ItemType::Diamond3, {0.95f, 0.30f, 0.30f, 1}},
    {"Coupon", ItemType::Discount2, {0.95f, 0.35f, 0.40f, 1}},
    {"Treasure", ItemType::FreeSpin, {1.00f, 0.65f, 0.00f, 1}},
    {"Key", ItemType::UnlockMaps, {1.00f, 0.80f, 0.00f, 1}},
}};

void AddPickupTrigger(eng::GameObject& o, float radius) {
  o.layer = kLayerPickup;
  o.AddComponent<eng::CircleCollider2D>(radius)->SetTrigger(true);
  o.AddComponent<MoveItem>();
}

void BuildTakeItemEffect(eng::GameObject& root) {
  auto* ps = root.AddComponent<eng::ParticleSystem>();
  ps->duration = 0.8f;
  ps->burstCount = 20;
  // Lifetimes end at 0.8 s, the same as the duration, so particles born at the start do not
  // outlast it.
  ps->startLifetime = {0.4f, 0.8f};
  ps->startSpeed = {2, 5};
  ps->startSize = {0.1f, 0.25f};
  ps->endSizeFactor = 0.2f;
  ps->drag = 1.5f;
  ps->startColorMin = eng::Color(1, 1, 0.6f, 1);
  ps->startColorMax = eng::Color(1, 1, 1, 1);
  ps->sortingOrder = 30;
  root.AddComponent<DesTroyParticle>();
}

// A banner pops in, holds, and fades away; the second one follows lower down.
std::vector<TSTween> BannerSteps(float y) {
  // The three steps last 0.3 + 1.2 + 0.4 = 1.9 s; with y = 180 the banner settles at 180 and
  // leaves upwards to 240.
  TSTween in;
  in.duration = 0.3f;
  in.easeFade = eng::Ease::OutQuad;
  in.easeScale = eng::Ease::OutBack;
  in.easeMove = eng::Ease::OutQuad;
  in.anchorPos = {0, y};
  TSTween hold;
  hold.duration = 1.2f;
  TSTween out;
  out.duration = 0.4f;
  out.easeFade = eng::Ease::InQuad;
  out.easeMove = eng::Ease::InQuad;
  out.alpha = 0;
  out.anchorPos = {0, y + 60};
  return {in, hold, out};
}

void BuildBanner(eng::GameObject& root, const char* templateName, const char* tag, float y, float fontSize) {
  eng::World& w = root.world();
  root.tag = tag;
  root.layer = 5;
  auto* rect = root.AddComponent<eng::UIRect>();
  // Starts 40 below its resting place, so the first step has a distance to rise: 140 to 180 for
  // the first banner.
  rect->anchoredPosition = {0, y - 40};
  rect->sizeDelta = {1400, 110};
  auto* group = root.AddComponent<eng::CanvasGroup>();
  auto* banner = root.AddComponent<TweenSprite>();
  auto* label = MakeLabel(w, &root, "txt", Anchor::At(0.5f, 0.5f), {0, 0}, {1400, 110}, "", fontSize);
  banner->templateName = templateName;
  banner->tweens = BannerSteps(y);
  banner->zeroScaleOnAwake = true;
  banner->zeroAlphaOnAwake = true;
  banner->cg = group;
  banner->text = label;
}

// RegisterTemplate is given builders that take only the root, so these two fix each banner's tag,
// height and font size.
void BuildBannerGot(eng::GameObject& root) { BuildBanner(root, kBannerGotTemplate, "GotItem", 180, 64); }
void BuildBannerGat(eng::GameObject& root) { BuildBanner(root, kBannerGatTemplate, "GatItem", 80, 52); }

void AddItemSpot(eng::World& w, eng::GameObject* group, eng::Vec2 at) {
  auto* spot = w.CreateObject("ItemSpot", group);
  spot->localPosition = at;
  auto* random = spot->AddComponent<ItemRandom>();
  // None of the six gets a position of its own, so they share the spot's; ItemRandom receives them
  // in table order.
  for (const ItemLook& look : kItems) {
    auto* item = w.CreateObject(look.name, spot);
    AddPickupTrigger(*item, kItemRadius);
    auto* shape = item->AddComponent<eng::ShapeRenderer>();
    shape->shape = eng::ShapeRenderer::Shape::Circle;
    // The size is a diameter, 1.2, so the drawn circle matches the trigger's radius of 0.6.
    shape->size = {kItemRadius * 2, kItemRadius * 2};
    shape->color = look.color;
    shape->outlineColor = eng::Color(1, 1, 1, 0.9f);
    shape->outlineWidth = 0.08f;
    shape->sortingOrder = 8;
    auto* manager = item->AddComponent<ItemManager>();
    manager->_itemType = look.type;
    manager->EF_TakeItem = kTakeItemEffectTemplate;
    random->items.push_back(item);
  }
}

void AddCoin(eng::World& w, eng::GameObject* group, eng::Vec2 at, int i) {
  auto* coin = w.CreateObject("Coin" + std::to_string(i), group);
  coin->localPosition = at;
  AddPickupTrigger(*coin, kCoinRadius);
  auto* shape = coin->AddComponent<eng::ShapeRenderer>();
  shape->shape = eng::ShapeRenderer::Shape::Circle;
  shape->size = {kCoinRadius * 2, kCoinRadius * 2};
  shape->color = kCoinGold;
  shape->outlineColor = kCoinRim;
  shape->outlineWidth = 0.07f;
  shape->sortingOrder = 8;
  coin->AddComponent<CoinController>();
}

// The banners live in the level's own canvas; the originals stay invisible
// and only their copies animate.
void AddBanners(eng::World& w, eng::GameObject* parent) {
  auto* canvas = MakeCanvas(w, "ItemBannerCanvas", 40);
  // MakeCanvas is given no parent, so the canvas is moved under the level's pickups here.
  canvas->SetParent(parent);
  auto* backdrop = MakeRect(w, canvas, "ItemGradient", Anchor::At(0.5f, 0.75f), {0, 0}, {0, 0});
  backdrop->AddComponent<ItemGradient>();
  for (const char* name : {kBannerGotTemplate, kBannerGatTemplate}) {
    // The copy gets the template's exact name; a null result is skipped.
    if (auto* banner = w.Instantiate(name, {}, 0, canvas)) banner->name = name;
  }
}

}  // namespace

void RegisterPickupLayers() { RegisterLayers(); }

void RegisterPickupTemplates(eng::World& w) {
  RegisterPickupLayers();
  // One name stands for all three, so they must be registered together below this line; the layers
  // are set on each call.
  if (w.HasTemplate(kTakeItemEffectTemplate)) return;
  w.RegisterTemplate(kTakeItemEffectTemplate, BuildTakeItemEffect);
  w.RegisterTemplate(kBannerGotTemplate, BuildBannerGot);
  w.RegisterTemplate(kBannerGatTemplate, BuildBannerGat);
}

eng::GameObject* AddPickupGroups(eng::World& w, eng::GameObject* parent, const PickupLayout& layout) {
  RegisterPickupTemplates(w);
  auto* root = w.CreateObject("Pickups", parent);
  auto* control = root->AddComponent<ItemControlManager>();

  int i = 0;
  for (eng::Vec2 at : layout.itemSpots) {
    auto* group = w.CreateObject("ItemGroup" + std::to_string(i++), root);
    // Switched off before the children are made, so no pickup is built under an active group.
    group->SetActive(false);
    AddItemSpot(w, group, at);
    control->itemGroup.push_back(group);
  }
  // Group numbers start again at 0 but coin numbers run on: rows of 3 and 4 coins give Coin0 to
  // Coin2, then Coin3 to Coin6.
  i = 0;
  int coins = 0;
  for (const CoinRow& row : layout.coinGroups) {
    auto* group = w.CreateObject("CoinGroup" + std::to_string(i++), root);
    group->SetActive(false);
    // Coin c sits at start + step * c; a count of 0 still leaves an empty group, which keeps list
    // positions equal to row numbers.
    for (int c = 0; c < row.count; ++c) AddCoin(w, group, row.start + row.step * float(c), coins++);
    control->itemCoins.push_back(group);
  }

  AddBanners(w, root);
  return root;
}

}  // namespace content
