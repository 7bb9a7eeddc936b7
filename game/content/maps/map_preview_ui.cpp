#include "game/content/maps/map_preview_ui.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/ui_kit.h"
#include "game/play/maps/camera_effect_before_game.h"
#include "game/state/translate_phrase.h"

namespace content {

namespace {

// "done" pops the done button in; it rests at full size.
eng::Animator* AddDonePopAnimator(eng::GameObject& button) {
  eng::Ref<eng::GameObject> target = button.ref();
  eng::AnimatorController c;
  c.AddState("Idle", 0);
  // The scale falls from 1.4 through 1.2 at n = 0.5 to 1 at n = 1. It has to end at 1, because
  // Idle sets no pose of its own.
  c.AddState("DonePop", 0.3f).SetPose([target](float n, float) {
    if (auto* o = target.Get()) o->localScale = eng::Vec2{1, 1} * (1.4f - 0.4f * n);
  });
  // "replay": it steps aside (the props shop shows over the preview).
  c.AddState("DoneAside", 0).SetPose([target](float, float) {
    if (auto* o = target.Get()) o->localScale = {0, 0};
  });
  c.AddAnyStateTransition("DonePop").OnTrigger("done");
  // DoneAside has no exit transition, so the button stays at zero scale until "done" fires.
  c.AddAnyStateTransition("DoneAside").OnTrigger("replay");
  c.AddTransition("DonePop", "Idle").AtExitTime();
  auto* a = button.AddComponent<eng::Animator>();
  a->SetController(std::move(c));
  // Unscaled time lets the pop play while the game's time scale is 0.
  a->updateMode = eng::TimeMode::Unscaled;
  return a;
}

}  // namespace

CameraEffectBeforeGame* BuildMapPreview(eng::World& w, eng::GameObject& canvas, eng::Animator* startAnimator,
                                        eng::Animator* boosterAnimator) {
  // The editor's round never renames it, so it starts in the chosen language.
  auto* zoomOut = MakeButton(w, &canvas, "btnZoomOut", Anchor::At(0, 1), {290, -80}, {220, 100},
                             TranslatePhrase("View"), palette::kBlue, 44);
  auto* done = MakeLocalizedButton(w, &canvas, "btnDone", Anchor::At(0.5f, 0), {0, 120}, {300, 110}, "preview_done",
                                   palette::kGreen, 50);
  done->gameObject().SetActive(false);

  auto* effect = w.CreateObject("CameraEffectBeforeGame")->AddComponent<CameraEffectBeforeGame>();
  effect->btnZoomOut = &zoomOut->gameObject();
  effect->btnDone = &done->gameObject();
  effect->StartAnimator = startAnimator;
  effect->BoosterAnimator = boosterAnimator;
  effect->DoneAnimator = AddDonePopAnimator(done->gameObject());
  effect->ZoomTxt = zoomOut->gameObject().GetComponentInChildren<eng::UIText>();
  // The preview button steps aside while the preview is open; closing it brings it back.
  zoomOut->onClick.Subscribe([e = eng::Ref<CameraEffectBeforeGame>(effect), b = zoomOut->gameObject().ref()] {
    if (auto* o = b.Get()) o->SetActive(false);
    if (auto* p = e.Get()) p->StartZoomOut();
  }, effect);
  done->onClick.Subscribe([e = eng::Ref<CameraEffectBeforeGame>(effect)] {
    if (auto* p = e.Get()) p->StartZoomIn();
  }, effect);
  return effect;
}

}  // namespace content
