/*
 * Plays banners as disposable copies. Play instantiates the template, hands the copy this banner's
 * label and starts RunSteps on it, at once or after a delay. RunSteps starts the tweens of one
 * step, schedules itself for when that step's duration is over, and destroys the copy when no step
 * is left.
 */
#include "game/play/pickups/tween_sprite.h"

#include "engine/anim/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/screens/qaz_util.h"

void TweenSprite::OnCreate() {
  if (zeroScaleOnAwake) gameObject().localScale = {0, 0};
  if (zeroAlphaOnAwake)
    if (auto* g = cg.Get()) g->alpha = 0;
}

TweenSprite& TweenSprite::SetText(const std::string& value, int size) {
  auto* label = text.Get();
  if (!label) return *this;
  // The first size is remembered before it is overwritten: a label of 40 set to 60 goes back to 40
  // on a later call without a size.
  if (originalFontSize == 0) originalFontSize = int(label->fontSize);
  label->text = value;
  label->fontSize = float(size <= 0 ? originalFontSize : size);
  return *this;
}

eng::GameObject* TweenSprite::Play(std::optional<float> delaySeconds) {
  // Without a target parent the copy becomes a sibling of this banner.
  eng::GameObject* parent = targetParent.Get() ? targetParent.Get() : gameObject().parent();
  eng::GameObject* copy = Qaz::Util::InstantiateAt(templateName, parent);
  if (!copy) return nullptr;
  copy->SetActive(true);
  auto* banner = copy->GetComponent<TweenSprite>();
  if (!banner) return copy;
  // The copy is built from the template, so it carries the label set here.
  if (auto* mine = text.Get(); mine && banner->text.Get()) {
    banner->text->text = mine->text;
    banner->text->fontSize = mine->fontSize;
  }
  const float wait = delaySeconds.value_or(delay);
  if (wait > 0) {
    // Held as a Ref because the copy may be gone before the delay ends.
    eng::Ref<TweenSprite> later = banner;
    eng::TweenSystem::Of(world()).Delay(wait, [later] {
      if (auto* b = later.Get()) b->RunSteps();
    }).SetOwner(copy);
  } else {
    banner->RunSteps();
  }
  return copy;
}

void TweenSprite::RunSteps() {
  if (index >= tweens.size()) {
    world().Destroy(&gameObject());
    return;
  }
  const TSTween step = tweens[index];
  auto& tweensOf = eng::TweenSystem::Of(world());
  eng::GameObject* self = &gameObject();
  eng::Ref<TweenSprite> me = this;
  // The next step hangs on this delay and not on the tweens, so a step with no easing set works as
  // a pause.
  tweensOf.Delay(step.duration, [me] {
    if (auto* b = me.Get()) b->RunSteps();
  }).SetOwner(self);

  if (step.easeFade)
    if (auto* g = cg.Get()) tweensOf.To(g, &g->alpha, step.alpha, step.duration, *step.easeFade);
  if (step.easeScale)
    tweensOf.To(self, [self] { return self->localScale.x; }, [self](float s) { self->localScale = {s, s}; },
                step.scale, step.duration, *step.easeScale);
  if (step.easeRotation)
    tweensOf.To(self, &self->localRotation, step.rotation, step.duration, *step.easeRotation);
  if (step.easeMove)
    if (auto* rect = self->GetComponent<eng::UIRect>()) {
      tweensOf.To(rect, &rect->anchoredPosition.x, step.anchorPos.x, step.duration, *step.easeMove);
      tweensOf.To(rect, &rect->anchoredPosition.y, step.anchorPos.y, step.duration, *step.easeMove);
    }
  // The index belongs to the copy, so each Play runs the steps from the start.
  ++index;
}
