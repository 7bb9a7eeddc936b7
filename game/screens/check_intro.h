#pragma once
// The intro's contact object (the wall the intro vehicle drives into): its
// first contact with anything not on the "GROUND" layer sets off one
// explosion, freezes the scene in slow motion, brings in the start panel and
// plays the character's intro explosion sound. Later contacts do nothing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}
class PanelAnimator;
class SlowMotionHome;

class CheckIntro : public eng::Component {
 public:
  bool play = false;  ///< the explosion has happened
  std::string explosion;  ///< the effect template
  eng::Ref<eng::GameObject> parposition;  ///< where the effect is placed
  eng::Ref<SlowMotionHome> timeManager;
  eng::Ref<PanelAnimator> _panelAnimator;  ///< the start panel

  void OnCollisionEnter(const eng::Collision2D& collision) override;
};
