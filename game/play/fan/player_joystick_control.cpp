/*
 * The joystick's onMoved event, subscribed at creation, drives JoystickExecuted, which shifts
 * Mover directly by position. CharracterManager is separate: it finds its "head" child at creation
 * and later hangs a coloured head copy under it.
 */
#include "game/play/fan/player_joystick_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/on_screen_joystick.h"

void PlayerJoystickControl::OnCreate() {
  if (auto* stick = JoystickScript.Get())
    stick->onMoved.Subscribe([this](eng::OnScreenJoystick& j, eng::Vec2 amount) { JoystickExecuted(j, amount); },
                             this);
}

void PlayerJoystickControl::OnStart() {
  // A Mover set beforehand is kept; the search runs only once, here.
  if (!Mover) Mover = world().FindWithTag("Head");  // none yet: nothing moves
}

void PlayerJoystickControl::JoystickExecuted(eng::OnScreenJoystick&, eng::Vec2 amount) {
  eng::GameObject* mover = Mover.Get();
  if (!mover) return;
  // Frame time makes the speed independent of the frame rate: a full amount of 1 at Speed 2 over
  // 0.02 s moves 0.04 units.
  float step = Speed * world().time.deltaTime;
  mover->SetPosition(mover->position() + amount * step);
}

void CharracterManager::OnCreate() { head = gameObject().FindChild("head"); }

void CharracterManager::createCharractor(int index) {
  eng::GameObject* parent = head.Get();
  if (!parent) return;
  eng::GameObject* copy = world().Instantiate(headpref, {0, 0}, 0, parent);
  if (!copy) return;
  copy->localPosition = {};
  // Checked after the copy is placed, so a bad index still leaves a head.
  if (index < 0 || size_t(index) >= sprS.size()) return;
  if (auto* look = copy->GetComponent<eng::ShapeRenderer>()) look->color = sprS[size_t(index)];
}
