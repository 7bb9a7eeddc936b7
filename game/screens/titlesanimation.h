#pragma once
// The end panel's title: "!!! BROKEN COMPLETED !!!" in grey, or, once the
// record clip reaches its event, "!!!!! NEW RECORD !!!!!" in yellow.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class UIText;
}  // namespace eng

class titlesanimation : public eng::Component {
 public:
  static constexpr eng::Color kNormalColor = eng::Color::FromRgb8(244, 244, 244);
  static constexpr eng::Color kRecordColor = eng::Color::FromRgb8(255, 229, 0);

  eng::Ref<eng::Animator> Title;  ///< triggers "changnow", "backnormal"
  eng::Ref<eng::UIText> TitleText;
  std::string titlex;   ///< "!!! BROKEN COMPLETED !!!", translated
  std::string titlex1;  ///< "!!!!! NEW RECORD !!!!!", translated

  /// The scoring calls it after a round: the record clip when the round set
  /// a new best score, otherwise the normal title.
  void ChangeTitles();
  void NormalTitle();
  /// Animation event of the "changnow" clip.
  void AChangeTitles();
  /// Play again: the text back to scale 1.
  void ResetBase();

  void OnCreate() override;
  bool HandleMessage(const std::string& name) override;

 private:
  void SetScaleOne();
};
