#include "game/play/vehicles/wheel_script.h"

#include "engine/core/game_object.h"
#include "engine/physics/weld_joint2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "game/play/effects/gear_effect_man.h"
#include "game/play/fx.h"
#include "game/state/bad_logic.h"
#include "game/state/fx_sound.h"

void WheelScript::playClip() {
  if (auto* gear = GearEffectMan::Instance.Get()) gear->play(gameObject().position());
}

void WheelScript::OnUpdate() {
  if (breaked) return;
  // A joint past its break force is removed by the physics: its handle reads empty.
  bool gone = isWheel ? !wheelJoint2D : !fixedJoint2D;
  if (!gone) return;
  breaked = true;
  if (BadLogic::playing && FXSound::instance) PlayRandomFx(FXSound::instance->BreakVehicle);
}
