/*
 * Runs the hits and the looks of a duel ragdoll's parts, on the owner's copy and on the mirrors. A
 * collision becomes a force, then a hit outcome, which drives the tint, the effects and, on the
 * owner's copy alone, the published score. Skins travel the same way: the owner publishes its
 * stored character number as a player property, and mirrors read it from there, at start or when
 * it changes. Both paths use the NetView found in the part's parents to tell owner from mirror.
 */
#include "game/duel/collision_control_pvp.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/net_view.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/key_value_store.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/player_movement_pvp.h"
#include "game/duel/score_manager_pvp.h"
#include "game/duel/stickman_config.h"
#include "game/play/camera/slow_motion_manager.h"
#include "game/play/effects/dust_manager.h"
#include "game/play/ragdoll/file_setup.h"
#include "game/state/bad_logic.h"
#include "game/state/character_number.h"
#include "game/state/settings_prefs.h"
#include "game/state/stored_keys.h"

namespace {
// A part without a NetView counts as not owned, so it never scores or publishes.
bool Owned(const eng::Ref<eng::NetView>& v) {
  auto* view = v.Get();
  return view && view->IsMine();
}
}  // namespace

void CollisionControlPVP::OnCreate() {
  syncView = gameObject().GetComponentInParent<eng::NetView>();
  CollisionControl::OnCreate();
  // The tint takes the theme colour, the bone white; both start clear.
  eng::KeyValueStore& store = world().store();
  colorStatus = Color32{uint8_t(store.GetInt(stored_keys::ColorR, 0)), uint8_t(store.GetInt(stored_keys::ColorG, 0)),
                        uint8_t(store.GetInt(stored_keys::ColorB, 0)), 0};
  colorHit = Color32{255, 255, 255, 0};
  // The renderers are switched on here although both colours have alpha 0; a hit later sets only
  // the alpha, keeping the colour chosen here.
  if (auto* r = sprStatus.Get()) {
    r->color = colorStatus.ToColor();
    r->SetEnabled(true);
  }
  if (auto* r = sprHit.Get()) {
    r->color = colorHit.ToColor();
    r->SetEnabled(true);
  }
}

// The look comes from PlayerAvatarLobby, not from the round's character table.
void CollisionControlPVP::OnStart() {}

// Handles one contact from force to effects. While blockdame is set, further contacts only reset
// totalTemp and return, so one blow that touches several times isn't scored repeatedly.
void CollisionControlPVP::OnCollisionEnter(const eng::Collision2D& collision) {
  auto* m = movement.Get();
  if (!m || !m->dame) return;
  float force = 0;
  // The force is the length of the reaction in the part's own hinge, not the contact's impulse; a
  // part without a hinge gets 0.
  if (auto* h = hingeJoint2D.Get()) force = h->GetReactionForce().Length();
  totalTemp = 0;
  if (blockdame) return;
  blockdame = true;
  totalTemp = force;
  const bool mine = Owned(syncView);
  HitOutcome hit = HitFromForce(force, maxForce, false);
  // Only the owner scores its own ragdoll; the mirror just shows the hit.
  if (mine && BadLogic::playing && hit.points > 0) {
    // The running score is read back from the local player's properties, where an absent value or
    // one of another type counts as 0. The sum is made in 64 bits and capped at INT32_MAX, so a
    // score 5 below the limit that gains 20 stops at the limit instead of wrapping.
    eng::RoomsClient& rooms = duel::Rooms(world());
    int32_t now = 0;
    if (const eng::RoomPlayer* p = rooms.LocalPlayer())
      if (auto* v = p->Get(std::string(StickmanConfig::score)); v && std::holds_alternative<int32_t>(*v))
        now = std::get<int32_t>(*v);
    duel::SetLocal(world(), StickmanConfig::score, int32_t(int64_t(now) + hit.points > INT32_MAX ? INT32_MAX
                                                                                              : now + hit.points));
    if (auto* score = ScoreManagerPVP::Instance.Get()) score->curScore += hit.points;
  }
  // Both colours share the hit's alpha, so the tint and the bone appear with equal strength.
  colorStatus.a = colorHit.a = uint8_t(hit.alpha);
  if (mine && totalTemp > kShowAllBonesForce) m->showBoneALL();
  showbone = hit.alpha >= kBoneAlpha;
  DustManager* dust = DustManager::Instance.Get();
  // GetContact(0) needs at least one contact, hence the count test. Blood depends on the hit's
  // strength alone, while dust also needs the other object to be tagged PLATFORM.
  if (dust && collision.contactCount > 0 && collision.enabled) {
    eng::Vec2 point = collision.GetContact(0).point;
    if (hit.alpha >= kBloodAlpha) dust->playBlood(point);
    if (hit.alpha >= kDustAlpha && collision.gameObject && collision.gameObject->tag == "PLATFORM") dust->play(point);
  }
  if (showbone) {
    ++m->countTimeBone;
    if (SettingsPrefs::_slow)
      if (auto* slow = SlowMotionManager::Instance.Get()) slow->_SlowOnHit();
  }
  _switchColor();
}

// --- skin -------------------------------------------------------------------------

void PlayerAvatarLobby::OnCreate() {
  spr = sprMain = gameObject().GetComponent<eng::ShapeRenderer>();
  SETUP = gameObject().GetComponentInParent<FileSetup>();
  // The part's collision component supplies the hidden-body flag, and also the skins when this
  // component has no list of its own.
  if (auto* cc = gameObject().GetComponent<CollisionControlPVP>()) {
    isHidenBody = cc->HidenBody;
    if (sprites.empty()) sprites = cc->sprites;
  }
  PV = gameObject().GetComponentInParent<eng::NetView>();
  if (auto* v = PV.Get()) player = v->ownerActor;
  // A skin published after the mirror started is applied too.
  duel::Rooms(world()).playerPropertiesUpdate.Subscribe(
      [this](const eng::RoomPlayer& p, const eng::rooms::Properties& changed) {
        // Updates for other actors are skipped, so each part reacts to its own owner's skin key
        // only.
        if (p.actor != player) return;
        for (auto& [key, value] : changed)
          if (key == StickmanConfig::StickmanSkin) OnPlayerChangeSprite();
      },
      this);
}

// The owner publishes its skin before showing it. A mirror that starts before that value arrives
// keeps the template's look, and the subscription made in OnCreate applies the skin later.
void PlayerAvatarLobby::OnStart() {
  auto* v = PV.Get();
  if (v && v->IsMine())
    duel::SetLocal(world(), StickmanConfig::StickmanSkin, int32_t(StoredCharacterNumber(world().store())));
  OnPlayerChangeSprite();
}

void PlayerAvatarLobby::OnPlayerChangeSprite() {
  auto* v = PV.Get();
  // Stays -1 when neither source gives a number, which the check below turns away.
  int c = -1;
  if (v && v->IsMine()) {
    c = StoredCharacterNumber(world().store());
  } else if (const eng::RoomPlayer* owner = duel::Rooms(world()).Player(player)) {
    if (auto* value = owner->Get(std::string(StickmanConfig::StickmanSkin)); value && std::holds_alternative<int32_t>(*value))
      c = std::get<int32_t>(*value);
  }
  // Peer data: a skin outside the table keeps the template's look.
  if (!IsCharacterNumber(c) || c >= int(sprites.size())) return;
  Apply(c);
}

// Expects an index already checked against sprites, as OnPlayerChangeSprite does. The skin number
// is recorded even when there is no renderer to draw it.
void PlayerAvatarLobby::Apply(int c) {
  applied = c;
  auto* look = sprMain.Get();
  if (!look) return;
  const PartSprite& s = sprites[size_t(c)];
  look->shape = s.shape;
  look->size = s.size;
  look->outlineColor = s.outlineColor;
  look->outlineWidth = s.outlineWidth;
  // Character 0 takes its base colour from the ragdoll's setup, entry 1 for a hidden body part and
  // 0 otherwise. Other characters, or a missing setup, use light grey for hidden parts and white
  // for the rest.
  if (c == 0 && SETUP) colorBase = SETUP->colorNormal[isHidenBody ? 1 : 0];
  else colorBase = isHidenBody ? eng::Color(210 / 255.0f, 210 / 255.0f, 210 / 255.0f, 1) : eng::Color::White();
  // The base colour multiplies the sprite's colour channel by channel: white leaves it unchanged,
  // and the grey turns a channel of 0.5 into about 0.41.
  look->color = {s.color.r * colorBase.r, s.color.g * colorBase.g, s.color.b * colorBase.b, s.color.a * colorBase.a};
}

// --- state check --------------------------------------------------------------------

bool PlayerControlSync::validateStateOfPlayer(const SyncedState& received, const SyncedState& lastAccepted) {
  return PlayerMovementPVP::validateStateOfPlayer(received, lastAccepted);
}

void PlayerControlSync::OnCreate() { rb2D = gameObject().GetComponent<eng::Rigidbody2D>(); }
