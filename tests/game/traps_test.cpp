// Trap items of a played custom level: the throwers' salvos (timing, rows,
// start points, mirroring, lifetimes), the bear trap's jaws, the chain and
// the TNT item in the editor and in play.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/rotation_tween.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/content/traps/trap_tuning.h"
#include "game/play/hazards/explosives/tnt_script.h"
#include "game/play/hazards/traps/chain_control.h"
#include "game/play/hazards/traps/traps_control.h"
#include "tests/game/traps_fixture.h"

namespace {

using content::kBladeRowY;

struct EnterCounter : eng::Component {
  int enters = 0;
  void OnCollisionEnter(const eng::Collision2D&) override { ++enters; }
};

struct Traps : TrapsFixture {
  /// A dynamic box on the "Player" layer, as a body part.
  eng::Rigidbody2D* Part(eng::Vec2 at, eng::Vec2 size = {0.4f, 0.4f}) {
    eng::Rigidbody2D* rb = nullptr;
    world->Build("Part", [&](eng::GameObject& o) {
      o.layer = content::kLayerPlayer;
      o.localPosition = at;
      o.AddComponent<eng::BoxCollider2D>(size);
      rb = o.AddComponent<eng::Rigidbody2D>();
      rb->SetMass(1);
    });
    return rb;
  }
  std::vector<eng::Rigidbody2D*> ChainBodies(eng::GameObject& chain) {
    std::vector<eng::Rigidbody2D*> out;
    for (auto* link : chain.FindChild("Links")->children()) out.push_back(link->GetComponent<eng::Rigidbody2D>());
    return out;
  }
};

// Knives and spikes: three shots 0, 0.2 and 0.4 s after the launch, from rows
// 0, 2 and 1, out of the back edge, pushed along the item's axis; a negative
// scale on that axis throws the other way with mirrored blades.
TEST_F(Traps, BladeSalvosFollowTheirRowsAndMirrorWithTheItem) {
  struct Case {
    const char* item;
    const char* projectile;
    eng::Vec2 scale;
    float startDx;      // start x relative to the item
    eng::Vec2 heading;  // direction of the first step's velocity
    bool flipX, flipY;
  };
  const float knifeW = content::kKnifeThrowerSize.x, spikeW = content::kSpikeLauncherSize.x;
  const Case cases[] = {
      {content::kKnifeThrowerTemplate, content::kKnifeTemplate, {1, 1}, -knifeW / 2, {1, 0}, false, false},
      {content::kKnifeThrowerTemplate, content::kKnifeTemplate, {-1, 1}, knifeW / 2, {-1, 0}, true, false},
      // Scaled up: the start point still uses the unscaled width.
      {content::kKnifeThrowerTemplate, content::kKnifeTemplate, {2, 1}, -knifeW / 2, {1, 0}, false, false},
      {content::kSpikeLauncherTemplate, content::kSpikeTemplate, {1, 1}, -spikeW / 2, {0, -1}, false, false},
      {content::kSpikeLauncherTemplate, content::kSpikeTemplate, {1, -1}, spikeW / 2, {0, 1}, false, true},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item << " scale " << c.scale.x << "," << c.scale.y);
    eng::Vec2 at{x += 6, 8};
    eng::GameObject* item = Place(c.item, at, c.scale);
    ASSERT_NE(item, nullptr);
    Seconds(0.5f);
    EXPECT_EQ(Alive(std::string(c.projectile) + "(Clone)"), 0) << "nothing before the launch";
    float launchedAt = float(world->time.time);
    Launch();
    std::vector<Shot> shots = Watch(std::string(c.projectile) + "(Clone)", 0.5f, launchedAt);
    ASSERT_EQ(shots.size(), 3u);
    const int rows[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(shots[i].time, 0.2f * float(i), 1.5f * kDt) << "shot " << i;
      float rowY = at.y + kBladeRowY[rows[i]] * c.scale.y;
      EXPECT_NEAR(shots[i].start.y, rowY, 1e-4f) << "shot " << i;
      EXPECT_NEAR(shots[i].start.x, at.x + c.startDx, 1e-4f) << "shot " << i;
      EXPECT_EQ(shots[i].flipX, c.flipX);
      EXPECT_EQ(shots[i].flipY, c.flipY);
    }
    // Every blade flies along the heading at 3000 N over one step.
    float speed = TrapsControl::kBladeForce * 0.02f / content::kKnifeMass;
    for (auto& o : world->objects()) {
      if (o->name != std::string(c.projectile) + "(Clone)") continue;
      eng::Vec2 v = o->GetComponent<eng::Rigidbody2D>()->velocity();
      EXPECT_NEAR(v.x, c.heading.x * speed, 0.05f * speed);
      EXPECT_NEAR(v.y, c.heading.y * speed, 0.05f * speed);
    }
    Seconds(3.2f);  // each lives 3 s after its own shot
    EXPECT_EQ(Alive(std::string(c.projectile) + "(Clone)"), 0);
    world->Destroy(item);
    Frames(1);
  }
}

TEST_F(Traps, AShurikenThrowerFiresFourFromItsBackEdgeEachLivingThreeSeconds) {
  for (float sx : {1.0f, -1.0f}) {
    SCOPED_TRACE(sx);
    eng::Vec2 at{sx > 0 ? 10.0f : 20.0f, 6};
    eng::GameObject* item = Place(content::kShurikenThrowerTemplate, at, {sx, 1});
    Frames(2);
    // The start point was fixed when the salvo began, before the launch.
    item->SetPosition(at + eng::Vec2{0, 3});
    float launchedAt = float(world->time.time);
    Launch();
    std::vector<Shot> shots = Watch("Shuriken(Clone)", 0.7f, launchedAt);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_NEAR(shots[3].time - shots[0].time, 0.6f, 1.5f * kDt);
    for (const Shot& s : shots) {
      EXPECT_NEAR(s.start.x, at.x - sx * content::kShurikenThrowerSize.x / 2, 1e-4f);
      EXPECT_NEAR(s.start.y, at.y, 1e-4f);
    }
    EXPECT_EQ(Alive("Shuriken(Clone)"), 4);
    Seconds(3 - 0.7f + 0.05f);  // the first has had its 3 s, the last not yet
    EXPECT_EQ(Alive("Shuriken(Clone)"), 3);
    Seconds(0.7f);
    EXPECT_EQ(Alive("Shuriken(Clone)"), 0);
    world->Destroy(item);
  }
}

// Outside a played custom level (in the editor) a trap does nothing: no
// salvo after a launch, no jaws on an entry.
TEST_F(Traps, InTheEditorTrapsStayQuiet) {
  BadLogic::isPlayCustomize = false;
  Place(content::kKnifeThrowerTemplate, {8, 6});
  eng::GameObject* bear = Place(content::kBearTrapTemplate, {0, -2 + content::kBearTrapBaseSize.y / 2});
  Frames(2);
  EXPECT_EQ(PlayerControlManager::OnFinish.Count(), 0u);
  Launch();
  Part({0.4f, -1});
  Seconds(1);
  EXPECT_EQ(Alive("Knife(Clone)"), 0);
  for (auto* jaw : bear->GetComponentsInChildren<eng::RotationTween>(true)) EXPECT_FALSE(jaw->enabled());
}

// A body part in the zone snaps the jaws back and forth, and they strike it
// (they turn by velocity), flipped or not; once it has left they stop at the
// end of a swing.
TEST_F(Traps, TheBearTrapSnapsWhileSomethingIsInsideAndStrikes) {
  float plateTop = -2 + content::kBearTrapBaseSize.y;
  float x = 0;
  for (float flip : {1.0f, -1.0f}) {
    SCOPED_TRACE(flip);
    eng::GameObject* bear = Place(content::kBearTrapTemplate, {x, -2 + content::kBearTrapBaseSize.y / 2}, {flip, 1});
    Frames(2);
    auto* right = bear->FindChild("JawRight")->GetComponent<eng::RotationTween>();
    auto* left = bear->FindChild("JawLeft")->GetComponent<eng::RotationTween>();
    EXPECT_FALSE(right->enabled());
    eng::Rigidbody2D* part = Part({x + 0.5f, plateTop + 0.35f});
    Seconds(0.1f);
    ASSERT_TRUE(right->enabled());
    EXPECT_TRUE(left->enabled());
    EXPECT_EQ(right->style, eng::TweenStyle::PingPong);
    Seconds(0.1f);
    EXPECT_GT(part->velocity().y, 1) << "the jaw pushes what it strikes";

    // Out of the zone: the swing under way ends, then the jaws rest.
    part->gameObject().SetPosition({-20, 5});
    part->SetVelocity({});
    Seconds(0.1f);
    EXPECT_EQ(right->style, eng::TweenStyle::Once);
    Seconds(content::kJawSwingSeconds + 0.1f);
    EXPECT_TRUE(right->finished());
    float rest = bear->FindChild("JawRight")->localRotation;
    EXPECT_TRUE(std::fabs(rest) < 0.5f || std::fabs(rest - content::kJawClosedDegrees) < 0.5f) << rest;
    Seconds(0.5f);
    EXPECT_NEAR(bear->FindChild("JawRight")->localRotation, rest, 1e-3f);
    world->Destroy(&part->gameObject());
    x += 6;
  }
}

// Body types: still in the editor (the TNT reporting overlaps with static
// colliders), free in play; children of the links' parent with another name
// keep their own type.
TEST_F(Traps, ChainAndTntBodyTypesInTheEditorAndInPlay) {
  for (bool playing : {false, true}) {
    SCOPED_TRACE(playing);
    BadLogic::isPlayCustomize = playing;
    eng::GameObject* chain = Place(content::kChainTemplate, {playing ? 10.0f : -10.0f, 6});
    world->Build("Hook", [&](eng::GameObject& o) {
      o.AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Kinematic);
      o.SetParent(chain->FindChild("Links"), false);
    });
    // Low over the ground, so that its drop does not set it off.
    eng::Vec2 tntAt{playing ? 14.0f : -14.0f, -1.2f};
    eng::GameObject* tnt = Place(content::kTntItemTemplate, tntAt);
    Frames(1);
    auto dyn = playing ? eng::RigidbodyType2D::Dynamic : eng::RigidbodyType2D::Static;
    EXPECT_EQ(chain->GetComponent<eng::Rigidbody2D>()->bodyType(), dyn);
    int links = 0;
    for (auto* rb : ChainBodies(*chain)) {
      if (rb->gameObject().name == ChainControl::kLinkName) {
        EXPECT_EQ(rb->bodyType(), dyn);
        ++links;
      } else {
        EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Kinematic);
      }
    }
    EXPECT_EQ(links, content::kChainLinks);
    auto* tntBody = tnt->GetComponent<eng::Rigidbody2D>();
    EXPECT_EQ(tntBody->bodyType(), playing ? eng::RigidbodyType2D::Dynamic : eng::RigidbodyType2D::Kinematic);
    EXPECT_EQ(tntBody->useFullKinematicContacts(), !playing);
    if (!playing) {
      // Placed over a static block in the editor, the TNT hears it.
      auto* counter = tnt->AddComponent<EnterCounter>();
      world->Build("Block", [&](eng::GameObject& o) {
        o.localPosition = tntAt + eng::Vec2{0.5f, 0};
        o.AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});
      });
      Frames(2);
      EXPECT_EQ(counter->enters, 1);
      EXPECT_TRUE(tnt->activeSelf()) << "an overlap in the editor sets nothing off";
    }

    eng::GameObject* weight = chain->FindChild("Links")->children()[size_t(content::kChainLinks - 1)];
    eng::Vec2 hung = weight->position();
    Seconds(1);
    // In the editor nothing falls; in play the TNT drops to the ground and
    // the chain still hangs from its pin.
    EXPECT_NEAR(weight->position().y, hung.y, playing ? 0.1f : 1e-5f);
    EXPECT_EQ(tnt->position().y < tntAt.y - 0.2f, playing);
    EXPECT_TRUE(tnt->activeSelf());
  }
}

TEST_F(Traps, TheChainSwingsWhenStruck) {
  eng::GameObject* chain = Place(content::kChainTemplate, {0, 4});
  Frames(2);
  eng::GameObject* weight = chain->FindChild("Links")->children().back();
  eng::Vec2 pin = chain->TransformPoint({0, chain->GetComponent<eng::BoxCollider2D>()->size().y / 2});
  float reach = (pin - weight->position()).Length();
  Projectile(weight->position() + eng::Vec2{-2, 0}, {15, 0}, 3);
  Seconds(0.4f);
  EXPECT_GT(weight->position().x, 0.3f);
  EXPECT_NEAR((pin - weight->position()).Length(), reach, 0.15f) << "held by its links";
  EXPECT_NEAR(chain->position().y, 4, 1e-3f) << "the pin holds";
}

// Several bodies meeting a TNT item in one step set it off once.
TEST_F(Traps, ATntItemHitByManyInOneStepExplodesOnce) {
  eng::GameObject* tnt = Place(content::kTntItemTemplate, {0, 8});
  Frames(1);
  tnt->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
  for (float y : {7.7f, 8.3f}) Projectile({-1.2f, y}, {20, 0});
  Projectile({1.2f, 8}, {-20, 0});
  Seconds(0.3f);
  EXPECT_FALSE(tnt->activeSelf());
  EXPECT_EQ(ExplosionSounds(), 1);
  EXPECT_EQ(slow->countSlowOnHit, 1);
}

// Play again re-creates the level's items from their templates: an exploded
// TNT is back, whole and dynamic; the chain hangs as built; a thrower made
// after the last launch waits for the next one.
TEST_F(Traps, ReCreatedItemsStartAfreshForTheNextTry) {
  eng::GameObject* tnt = Place(content::kTntItemTemplate, {0, 8});
  eng::GameObject* chain = Place(content::kChainTemplate, {6, 6});
  Frames(1);
  tnt->GetComponent<TNTScript>()->OnCollisionEnter([] {
    eng::Collision2D c;
    c.relativeVelocity = {40, 0};
    return c;
  }());
  Projectile({4, chain->FindChild("Links")->children().back()->position().y}, {20, 0}, 5);
  Launch();
  Seconds(8);  // past the explosion's slow motion
  ASSERT_FALSE(tnt->activeSelf());
  world->Destroy(tnt);
  world->Destroy(chain);
  Frames(1);

  tnt = Place(content::kTntItemTemplate, {0, 8});
  chain = Place(content::kChainTemplate, {6, 6});
  eng::GameObject* knives = Place(content::kKnifeThrowerTemplate, {-8, 6});
  Frames(1);
  EXPECT_TRUE(tnt->activeSelf());
  EXPECT_FALSE(tnt->GetComponent<TNTScript>()->_isExplosion);
  EXPECT_EQ(tnt->GetComponent<eng::Rigidbody2D>()->bodyType(), eng::RigidbodyType2D::Dynamic);
  eng::GameObject* weight = chain->FindChild("Links")->children().back();
  EXPECT_NEAR(weight->position().x, 6, 1e-3f);
  EXPECT_EQ(weight->GetComponent<eng::Rigidbody2D>()->bodyType(), eng::RigidbodyType2D::Dynamic);
  Seconds(0.5f);
  EXPECT_EQ(Alive("Knife(Clone)"), 0);
  EXPECT_FALSE(knives->GetComponent<TrapsControl>()->_isFinishPress);
  Launch();
  Seconds(0.5f);
  EXPECT_EQ(Alive("Knife(Clone)"), 3);
}

}  // namespace
