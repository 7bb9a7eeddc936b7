/*
 * OnStart fixes the spawn point once, OnUpdate runs the timer and Fire stores a reference to each
 * new arrow at index `count`. RessetArrow uses those references to destroy the arrows, then sets
 * count and timer to 0 so the next try has its full number.
 */
#include "game/play/hazards/arrow_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/state/bad_logic.h"

void ArrowManager::OnStart() {
  Instance = this;
  // A prop fires from where its child 0 is in the world, so a rain placed
  // anywhere fires from itself.
  eng::GameObject* spot = isProps ? gameObject().GetChild(0) : nullptr;
  posStart = spot ? spot->position() : gameObject().position();
  count = 0;
  arrows.assign(size_t(numberArrow > 0 ? numberArrow : 0), {});
}

void ArrowManager::OnUpdate() {
  if (count >= numberArrow || !BadLogic::playing) return;
  timer += world().time.deltaTime;
  // The timer restarts from 0 and drops the excess, so a long frame still gives one arrow.
  if (timer >= DelayArrow) {
    timer = 0;
    Fire();
  }
}

void ArrowManager::Fire() {
  eng::Vec2 at = posStart;
  if (!isProps) at.y = float(world().random.gameplay.RangeInt(MinPosy, MaxPosy));
  eng::GameObject* arrow = world().Instantiate(go_Arrow, at);
  if (size_t(count) >= arrows.size()) arrows.resize(size_t(count) + 1);
  arrows[size_t(count)] = arrow;
  ++count;
}

void ArrowManager::RessetArrow() {
  for (auto& a : arrows) {
    if (auto* o = a.Get()) world().Destroy(o);
    a.Reset();
  }
  count = 0;
  timer = 0;
}
