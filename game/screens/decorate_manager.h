#pragma once
// Opens and closes the home screen's decoration panel. Closing reloads the
// home screen when the block shape, a colour or the language changed, so that
// every decorated object picks the new choice up; a new music style alone
// only plays.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng
class DecorateOption;
class LangugueControl;
class OptionControl;

class DecorateManager : public eng::Component {
 public:
  eng::Ref<eng::Animator> StartAnimator;  ///< the start panel
  eng::Ref<eng::Animator> Deco;           ///< the panel: "DecoOn", "DecoNow"
  int intShape = 0, intBG = 0, intPlatform = 0, intMusic = 0;  ///< the stored choices at the home start
  eng::Ref<DecorateOption> _decoOps;
  eng::Ref<OptionControl> _OptionControl;
  eng::Ref<LangugueControl> _lange;
  bool isChangeLanguage = false;
  eng::Ref<eng::GameObject> _loadingScript;  ///< the loading overlay

  void DecoOn();
  void DecoOff();
  /// A language button was pressed (the same language counts too).
  void CheckedLang() { isChangeLanguage = true; }
  void CheckLanguege();
  void PlaySoundOn();
  void PlaySoundOff();
  /// Animation event: the slide sound.
  void APlaySound();
  /// Animation event: stops the music and reloads the scene.
  void ALoadingDone();

  void OnStart() override;
  bool HandleMessage(const std::string& name) override;

 private:
  eng::Sequence SlideSound();
  eng::Sequence ReloadScene();
};
