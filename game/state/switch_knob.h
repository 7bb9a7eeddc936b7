#pragma once
// A switch's knob while it is off: the toggle's checkmark is the knob at the
// "on" end and shows only while on, so this one stands at the "off" end the
// rest of the time and a switched-off toggle still reads as a switch.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_toggle.h"

class SwitchOffKnob : public eng::Component {
 public:
  eng::Ref<eng::UIToggle> toggle;
  eng::Ref<eng::UIGraphic> knob;

  void OnStart() override { Follow(); }
  void OnUpdate() override { Follow(); }

 private:
  void Follow() {
    eng::UIToggle* t = toggle.Get();
    eng::UIGraphic* k = knob.Get();
    if (t && k && k->enabled() == t->isOn()) k->SetEnabled(!t->isOn());
  }
};
