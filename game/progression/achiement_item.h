#pragma once
// One row of the achievements list: title, progress, reward, and the claim
// button while the goal is reached but not yet claimed. A claim pays and is
// stored at once; the row's clip then only celebrates and hides the row.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIImage;
class UIText;
}  // namespace eng

class AchiementItem : public eng::Component {
 public:
  eng::Ref<eng::UIText> text_infor, text_Money, text_Name;
  eng::Ref<eng::UIButton> btn_Money;
  eng::Ref<eng::GameObject> DoneAchi;  ///< the claimed mark
  eng::Ref<eng::UIImage> Icon;
  eng::Ref<eng::Animator> anim;  ///< the row's own clip: "On" plays it and ends in ADoneNow

  std::string KeyPlayerpref;
  float TargetProgress = 0, Money = 0, Id = 0;

  void SetValueAchi(float id, const std::string& infor1, const std::string& infor2, const std::string& key,
                    float progress, float money);
  /// The claim: stores it and pays the reward with one save, then plays the row's clip.
  void OnClickMoney();
  /// End of the row's clip: the coin sound, the panel's coin label, the row hidden.
  void ADoneNow();
  void DisActiveBtn();

  void OnStart() override;
  bool HandleMessage(const std::string& name) override;

  /// The row's middle text: "<title> <color=black>12.5/20</color> <description>".
  static std::string InfoText(const std::string& title, float current, float target, const std::string& description);

 private:
  eng::Sequence StartDone();
  bool bound_ = false;
};
