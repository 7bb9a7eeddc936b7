/*
 * Waits out the delay and then calls `_Start` on the turrets of one kind below the object; the
 * explicit instantiations are needed because the body of Run is visible only here.
 */
#include "game/play/hazards/retargeters.h"

#include "engine/core/game_object.h"
#include "game/play/hazards/arrow_turret_control.h"
#include "game/play/hazards/canon_prop_control.h"
#include "game/play/hazards/rocket_prop_control.h"

template <class Turret>
eng::Sequence RetargetBelow<Turret>::Run() {
  co_await eng::WaitSeconds(kDelay);
  for (Turret* t : gameObject().template GetComponentsInChildren<Turret>()) t->_Start();
}

template class RetargetBelow<ArrowTurretControl>;
template class RetargetBelow<CanonPropControl>;
template class RetargetBelow<RocketPropControl>;
