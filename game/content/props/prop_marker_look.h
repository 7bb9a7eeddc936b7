#pragma once
// A prop spot's marker says whether the spot is free: "+" on a solid ring
// while nothing stands there; once a prop is placed, a see-through ring with
// the word for changing it below the ring, so the prop shows in the preview.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/state/localization_system.h"

namespace content {

class PropMarkerLook : public eng::Component {
 public:
  eng::Ref<eng::UIImage> ring;
  eng::Ref<eng::UIText> mark;
  eng::Color freeColor{1, 1, 1, 0.85f};
  eng::Color takenColor{1, 1, 1, 0.22f};
  float freeSize = 80, takenSize = 28;
  eng::Color freeMarkColor, takenMarkColor{0.08f, 0.10f, 0.16f, 1};
  float takenMarkDrop = 80;  ///< the word's place under the ring's centre

  // Shown only in the preview, a few at a time: a look-up per frame is cheap there.
  void OnUpdate() override { Show(Taken()); }

 private:
  // The round names a placed prop "thisPos" and its spot's number, the
  // digits the marker's own name ends with.
  bool Taken() const {
    const std::string& name = gameObject().name;
    const size_t digits = name.find_last_not_of("0123456789") + 1;
    if (digits >= name.size()) return false;
    const eng::GameObject* placed = world().Find("thisPos" + name.substr(digits));
    return placed && placed->activeInHierarchy();
  }
  void Show(bool taken) {
    if (auto* r = ring.Get()) r->color = taken ? takenColor : freeColor;
    eng::UIText* t = mark.Get();
    if (!t) return;
    const std::string text =
        taken ? LocalizationSystem::GetLocalizedValue("props_change").value_or("CHANGE") : std::string("+");
    if (t->text != text) t->text = text;
    t->fontSize = taken ? takenSize : freeSize;
    t->color = taken ? takenMarkColor : freeMarkColor;
    if (auto* r = t->gameObject().GetComponent<eng::UIRect>()) r->anchoredPosition = {0, taken ? -takenMarkDrop : 0};
  }
};

}  // namespace content
