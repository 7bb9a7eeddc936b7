/*
 * Turns the contacts of one ragdoll part into points, a fading tint, blood, dust, sound and slow
 * motion, and sets the limits of its joint. OnCollisionEnter measures the force in the hinge,
 * OnContact rates it and starts the effects, and TintSequence fades the colours out. The flag
 * blockdame is the gate between them: an accepted hit closes it and the end of the fade opens it,
 * so further contacts in between are dropped. showBoneAll replaces the fade with a longer full
 * display and holds the same gate.
 */
#include "game/play/ragdoll/collision_control.h"

#include <climits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/key_value_store.h"
#include "game/play/camera/slow_motion_manager.h"
#include "game/play/effects/dust_manager.h"
#include "game/play/fx.h"
#include "game/play/ragdoll/file_setup.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/play/score/score_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/fx_sound.h"
#include "game/state/settings_prefs.h"
#include "game/state/stored_keys.h"
#include "game/state/character_number.h"

namespace {

constexpr float kScoringForce = 200;  // a softer hit tints but does not score
constexpr float kTintStep = 0.1f;     // scaled seconds per fade step
constexpr float kShowAllBonesSeconds = 1;

int TruncatedPoints(float points) {
  if (!(points > 0)) return 0;  // also NaN
  // Converting a float outside the range of int is undefined in C++, so values from 2 to the power
  // 31 upwards are capped first.
  if (points >= 2147483648.0f) return INT_MAX;
  return int(points);
}

eng::Color Multiply(eng::Color a, eng::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Points double in rate once the force reaches maxForce, and the kScoringForce threshold applies
// only below it. With maxForce 1000, a force of 500 gives alpha 127 and 50 points, 200 gives alpha
// 51 and no points, and 1000 gives alpha 255 and 200 points. The intro tints but earns nothing.
HitOutcome HitFromForce(float force, float maxForce, bool intro) {
  HitOutcome out;
  if (force < maxForce) {
    out.alpha = int(force / maxForce * 255);
    if (out.alpha < 0) out.alpha = 0;
    if (force > kScoringForce && !intro) out.points = TruncatedPoints(force * 0.1f);
  } else {
    out.alpha = 255;
    if (!intro) out.points = TruncatedPoints(force * 0.2f);
  }
  return out;
}

void CollisionControl::OnCreate() {
  hingeJoint2D = gameObject().GetComponent<eng::HingeJoint2D>();
  movement = gameObject().GetComponentInParent<PlayerMovement>();
  SETUP = gameObject().GetComponentInParent<FileSetup>();
  sprMain = gameObject().GetComponent<eng::ShapeRenderer>();
  // The child order is fixed: 0 is the tint, 1 the bone picture, and from 2 on the details. A
  // missing child leaves its reference empty, which later code checks for.
  if (auto* tint = gameObject().GetChild(0)) sprStatus = tint->GetComponent<eng::ShapeRenderer>();
  if (auto* bone = gameObject().GetChild(1)) sprHit = bone->GetComponent<eng::ShapeRenderer>();
  for (int i = 0; i < PartSprite::kMaxDetails; ++i)
    if (auto* detail = gameObject().GetChild(2 + i)) sprDetail[size_t(i)] = detail->GetComponent<eng::ShapeRenderer>();
  if (auto* m = movement.Get()) withVehicles = m->withVehicles;
  // The spine bends further forward than its limits say, more towards the chest.
  const std::string& n = gameObject().name;
  if (n == "spine") angleNormal.max += 15;
  else if (n == "spine (1)") angleNormal.max += 20;
  else if (n == "spine (2)") angleNormal.max += 30;
  if (withVehicles) {
    // Holds the part near the angle it was created at: a joint at 30 degrees gets limits of 20 to
    // 40. The normal limits replace these at the first hit strong enough to show the bone, if
    // nothing else has changed them before.
    float a = hingeJoint2D ? hingeJoint2D->jointAngle() : 0;
    angleIdleWithVehicle = {a - 10, a + 10};
    SetLimitStartWithVehicles();
  } else {
    _setAngleNormal();
  }
}

int CollisionControl::CharacterIndex() const {
  return StoredCharacterNumber(world().store());
}

void CollisionControl::OnStart() {
  int c = CharacterIndex();
  if (auto* look = sprMain.Get()) {
    // Read before the index check, so a character number without a sprite keeps the colour the
    // part already had.
    spriteColor_ = look->color;
    if (c >= 0 && c < int(sprites.size())) {
      const PartSprite& s = sprites[size_t(c)];
      look->shape = s.shape;
      look->size = s.size;
      look->outlineColor = s.outlineColor;
      look->outlineWidth = s.outlineWidth;
      spriteColor_ = s.color;
      ApplyDetails(s.details);
    }
  }
  if (c == 1 && SETUP) colorBase = SETUP->colorNormal[HidenBody ? 1 : 0];
  else colorBase = HidenBody ? eng::Color(210 / 255.0f, 210 / 255.0f, 210 / 255.0f, 1) : eng::Color::White();
  if (auto* look = sprMain.Get()) look->color = Multiply(spriteColor_, colorBase);
  // Both overlays start at alpha 0, so switching their renderers on below shows nothing until a
  // hit raises it.
  colorStatus = UsedColorFor(c).WithAlpha(0);
  colorHit = Color32{255, 255, 255, 0};
  ApplyColors();
  if (auto* r = sprStatus.Get()) r->SetEnabled(true);
  if (auto* r = sprHit.Get()) r->SetEnabled(true);
}

void CollisionControl::ApplyDetails(const std::vector<PartDetail>& details) {
  for (size_t i = 0; i < sprDetail.size(); ++i) {
    eng::ShapeRenderer* r = sprDetail[i].Get();
    if (!r) continue;
    // Renderers are reused across looks, so those beyond this look's details are switched off.
    r->SetEnabled(i < details.size());
    if (i >= details.size()) continue;
    const PartDetail& d = details[i];
    r->shape = d.shape;
    r->size = d.size;
    r->offset = d.offset;
    r->points = d.points;
    r->color = d.color;
    r->outlineColor = d.outlineColor;
    r->outlineWidth = d.outlineWidth;
    const int own = sprMain ? sprMain->sortingOrder : 11;
    // Details in front share the part's own sorting order and those behind go 4 lower, for example
    // 7 for a part at 11.
    r->sortingOrder = d.behind ? own - 4 : own;
  }
}

void CollisionControl::OnUpdate() {
  if (auto* h = hingeJoint2D.Get()) totalTemp = h->GetReactionForce().Length();
}

void CollisionControl::OnCollisionEnter(const eng::Collision2D& collision) {
  // Contacts are delivered after the step, so the force already holds the impact.
  float force = 0;
  // A part without a hinge reports force 0, which earns no points.
  if (auto* h = hingeJoint2D.Get()) force = h->GetReactionForce().Length();
  OnContact(force, collision);
}

void CollisionControl::OnContact(float force, const eng::Collision2D& collision) {
  PlayerMovement* m = movement.Get();
  if (!m || !m->dame) return;
  totalTemp = 0;
  if (blockdame) return;
  // From here on the block is released only by TintSequence or ShowAllBones. A new early return
  // before _switchColor would leave the part unable to take another hit.
  blockdame = true;
  totalTemp = force;

  HitOutcome hit = HitFromForce(force, maxForce, isIntro);
  if (hit.points > 0)
    if (auto* score = ScoreManager::Instance.Get()) score->SetScore(hit.points);
  // Must come before showBoneALL: if that call reaches this part, its full alpha of 255 would
  // otherwise be overwritten by the alpha of this hit.
  SetAlpha(hit.alpha);
  if (totalTemp > kShowAllBonesForce) m->showBoneALL();
  showbone = hit.alpha >= kBoneAlpha;

  DustManager* dust = DustManager::Instance.Get();
  bool pointUsable = collision.contactCount > 0 && collision.enabled;
  eng::Vec2 point = collision.GetContact(0).point;
  eng::Vec2 own = gameObject().position();
  if (hit.alpha >= kBloodAlpha && dust) {
    if (isIntro) dust->playBlood(own);
    else if (pointUsable) dust->playBlood(point);
  }
  bool onPlatform = collision.gameObject && collision.gameObject->tag == "PLATFORM";
  // Dust and the body hit sound need a platform on the other side. In the intro, blood at the
  // part's own position takes their place.
  if (hit.alpha >= kDustAlpha && onPlatform) {
    if (isIntro) {
      if (dust) dust->playBlood(own);
    } else {
      if (dust && pointUsable) dust->play(point);
      if (BadLogic::playing && FXSound::instance) {
        int c = CharacterIndex();
        auto& characters = FXSound::instance->_Character;
        if (c >= 0 && c < int(characters.size())) PlayRandomFx(characters[size_t(c)].BodyHit);
      }
    }
  }
  _switchColor();
}

void CollisionControl::_switchColor() {
  // During the full display ShowAllBones resets the colours and the block, so no fade is started.
  if (isShowbomeAll) return;
  tintSequence_ = StartSequence(TintSequence());
}

eng::Sequence CollisionControl::TintSequence() {
  if (showbone) {
    // A hit that shows the bone also frees the joint from its vehicle or jump limits. This and the
    // bone count happen in the intro too, while slow motion and the break sound do not.
    _setAngleNormal();
    if (auto* m = movement.Get()) ++m->countTimeBone;
    if (!isIntro) {
      if (SettingsPrefs::_slow)
        if (auto* slow = SlowMotionManager::Instance.Get()) slow->_SlowOnHit();
      if (BadLogic::playing && FXSound::instance) {
        int c = CharacterIndex();
        auto& characters = FXSound::instance->_Character;
        if (c >= 0 && c < int(characters.size())) PlayRandomFx(characters[size_t(c)].BoneBreak);
      }
    }
  }
  ApplyColors();
  if (showbone)
    if (auto* r = sprHit.Get()) r->SetEnabled(true);
  co_await eng::WaitSeconds(kTintStep);
  // The tint falls in two steps: an alpha of 200 shows for 0.1 seconds, then 100 for another 0.1,
  // then 0.
  SetAlpha(colorStatus.a / 2);
  ApplyColors();
  co_await eng::WaitSeconds(kTintStep);
  SetAlpha(0);
  ApplyColors();
  showbone = false;
  blockdame = false;
  // Zero means that no fade is running, which showBoneAll tests before stopping one.
  tintSequence_ = 0;
}

void CollisionControl::showBoneAll() {
  // A part whose own fade is still running would unblock itself early and
  // take a hit inside the second; every part stays blocked for all of it.
  if (tintSequence_) StopSequence(tintSequence_);
  tintSequence_ = 0;
  isShowbomeAll = true;
  blockdame = true;
  SetAlpha(255);
  ApplyColors();
  StartSequence(ShowAllBones());
}

eng::Sequence CollisionControl::ShowAllBones() {
  co_await eng::WaitSeconds(kShowAllBonesSeconds);
  blockdame = false;
  SetAlpha(0);
  ApplyColors();
  isShowbomeAll = false;
  // This flag lives on the PlayerMovement above the parts, so each part that finishes clears the
  // same one.
  if (auto* m = movement.Get()) m->isShowBoneall = false;
}

void CollisionControl::SetAlpha(int alpha) {
  // Clamped before the cast because uint8_t would wrap, turning 256 into 0. Only the stored
  // colours change here; ApplyColors must follow for the change to be seen.
  auto a = uint8_t(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha));
  colorStatus.a = a;
  colorHit.a = a;
}

void CollisionControl::ApplyColors() {
  if (auto* r = sprStatus.Get()) r->color = colorStatus.ToColor();
  if (auto* r = sprHit.Get()) r->color = colorHit.ToColor();
}

void CollisionControl::ApplyLimits(LimitPair pair) {
  // The pair is recorded even when the part has no hinge to apply it to.
  angleLimit = pair;
  if (auto* h = hingeJoint2D.Get()) h->SetLimits(pair.min, pair.max);
}

void CollisionControl::_setAngleNormal() { ApplyLimits(angleNormal); }
void CollisionControl::_setAngleOnJump() { ApplyLimits(angleOnJump); }
void CollisionControl::SetLimitStartWithVehicles() { ApplyLimits(angleIdleWithVehicle); }
