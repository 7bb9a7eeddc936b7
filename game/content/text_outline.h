#pragma once
// A dark rim round a light label that must read on any backdrop (white
// clouds, the sun): copies of the label, shifted a few units each way and
// drawn before it, follow its text and whether it shows.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_text.h"

namespace content {

class TextOutline : public eng::Component {
 public:
  eng::Ref<eng::UIText> label;
  eng::Ref<eng::GameObject> rimRoot;  ///< holds the copies; shown with the label
  std::vector<eng::Ref<eng::UIText>> rim;

  void OnStart() override { Follow(); }
  void OnLateUpdate() override { Follow(); }

 private:
  void Follow() {
    const eng::UIText* main = label.Get();
    const bool shown = main && main->gameObject().activeInHierarchy() && main->enabled();
    eng::GameObject* root = rimRoot.Get();
    if (root && root->activeSelf() != shown) root->SetActive(shown);
    if (!shown) return;
    for (const auto& ref : rim)
      if (eng::UIText* copy = ref.Get(); copy && copy->text != main->text) copy->text = main->text;
  }
};

/// Puts a rim under `label`: the copies go on a holder placed just before it
/// among its siblings, laid out as it is.
TextOutline* AddTextOutline(eng::World& world, eng::UIText& label, float width = 3,
                            eng::Color color = eng::Color(0.05f, 0.07f, 0.12f, 0.85f));

}  // namespace content
