// Bounce pads, the glove, the platform tint and the firework overlay.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "game/content/hazards/hazard_builders.h"
#include "game/play/decor/animation_padding.h"
#include "game/play/decor/decorative_effects.h"
#include "game/play/decor/glove.h"
#include "round_fixture.h"

namespace {

// Counts how often the trigger appears in the animator's log. The log keeps growing, so the result
// is a running total and tests compare it between steps.
int Triggers(const eng::Animator& a, const std::string& trigger) {
  int n = 0;
  for (auto& name : a.log().Names(eng::AnimatorLogEntry::Kind::Trigger)) n += name == trigger;
  return n;
}

struct Decor : RoundFixture {
  // A sensor area with a tag at `at`, on the ground layer.
  eng::GameObject* Area(const std::string& name, const std::string& tag, eng::Vec2 at) {
    auto* o = world.CreateObject(name);
    o->tag = tag;
    o->localPosition = at;
    o->AddComponent<eng::BoxCollider2D>(eng::Vec2{2, 2})->SetTrigger(true);
    return o;
  }
  template <class Pad>
  Pad* AddPad(const std::string& tag, eng::Vec2 at) {
    eng::GameObject* o = Area("Pad" + tag, tag, at);
    auto* pad = o->AddComponent<Pad>();
    pad->PaddingAnimator = o->AddComponent<eng::Animator>();
    return pad;
  }
  // Pads and gloves feel a moving ragdoll (a kinematic one meets no sensor):
  // its bodies float, weightless, wherever it is put.
  void MoveRagdollTo(eng::Vec2 at) {
    // Root and parts are all made dynamic, weightless and motionless before the move, so no old
    // speed or fall carries them out of the area before the contact is felt.
    PlayerMovement* pm = ragdoll();
    auto still = [](eng::Rigidbody2D* r) {
      r->SetBodyType(eng::RigidbodyType2D::Dynamic);
      r->SetGravityScale(0);
      r->SetVelocity({});
    };
    still(pm->rg2d.Get());
    for (auto& part : pm->rg2dchils) still(part.Get());
    pm->gameObject().SetPosition(at);  // the parts follow their root
  }
};

TEST_F(Decor, APadPressesItsKindsFirstPadAndReleasesItAFifthOfASecondLater) {
  auto* first = AddPad<AnimationPadding2>("Padding2", {40, 3});
  auto* second = AddPad<AnimationPadding2>("Padding2", {60, 3});
  // Instance is the pad created first, and it stays so after the second is added.
  EXPECT_EQ(AnimationPadding2::Instance.Get(), first);
  eng::Animator& a = *first->PaddingAnimator.Get();

  // Not while the round is not playing.
  MoveRagdollTo({60, 3});
  Frames(3);
  EXPECT_EQ(Triggers(a, "PaddingOn"), 0);
  // Takes the ragdoll off the pad, so that coming back while the round plays counts as a new
  // entry.
  MoveRagdollTo({0, 20});
  Frames(3);

  BadLogic::playing = true;
  MoveRagdollTo({60, 3});  // the second pad: the first one animates
  Frames(2);
  // One press per root collider entering (its box and its sensor).
  int presses = Triggers(a, "PaddingOn");
  EXPECT_GE(presses, 1);
  EXPECT_EQ(Triggers(a, "PaddingOff"), 0);
  EXPECT_EQ(Triggers(*second->PaddingAnimator.Get(), "PaddingOn"), 0);
  // 0.2 * 64 is 12.8, cut to 12. With the 2 frames already run this stops at frame 12, 0.188 s
  // after the move and still before the release. The 3 frames after it reach 0.234 s, past it.
  Frames(int(0.2f * 64) - 2);
  EXPECT_EQ(Triggers(a, "PaddingOff"), 0);
  Frames(3);
  // Every press gets its own release, so the two totals must match however many colliders entered.
  EXPECT_EQ(Triggers(a, "PaddingOff"), presses);
  BadLogic::playing = false;
}

TEST_F(Decor, ABouncePadThrowsTheRagdollUp) {
  AnimationPadding::Instance = nullptr;  // the map's own pads do not count here
  content::AddBouncePad(world, nullptr, {200, 0}, 0);
  Frames(1);
  BadLogic::playing = true;
  MoveRagdollTo({200, 3.2f});
  PlayerMovement* pm = ragdoll();
  // MoveRagdollTo switched gravity off; it is restored on the root and the parts so that the
  // ragdoll drops onto the pad.
  for (auto* r : {pm->rg2d.Get()}) r->SetGravityScale(1);
  for (auto& part : pm->rg2dchils) part->SetGravityScale(1);
  // Keeps the highest upward speed of any part over 40 frames, about 0.6 s, because the throw may
  // peak between the start and the end of that time.
  float fastestUp = 0;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    for (auto& part : pm->rg2dchils) fastestUp = std::max(fastestUp, part->velocity().y);
  }
  EXPECT_GT(fastestUp, 5);  // the plate strikes by velocity: a teleport would not push
  BadLogic::playing = false;
}

TEST_F(Decor, TheGlovePunchesOncePerEntry) {
  auto* glove = world.CreateObject("Glove");
  auto* animator = glove->AddComponent<eng::Animator>();
  // The zone is a child of the glove, whose animator receives the punch, so the check component
  // and the animator sit on different objects.
  eng::GameObject* zone = world.CreateObject("GloveZone", glove);
  zone->localPosition = {40, 3};
  zone->AddComponent<eng::CircleCollider2D>(1.0f)->SetTrigger(true);
  auto* check = zone->AddComponent<GloveCheckCollider>();
  // Two body parts, floating.
  auto part = [&](const char* name) {
    auto* o = world.CreateObject(name);
    // Starts far above the zone, so the parts enter it only when the test moves them.
    o->localPosition = {0, 40};
    auto* r = o->AddComponent<eng::Rigidbody2D>();
    r->SetGravityScale(0);
    o->AddComponent<eng::CircleCollider2D>(0.2f);
    return o;
  };
  eng::GameObject* a = part("PartA");
  eng::GameObject* b = part("PartB");
  BadLogic::playing = true;
  a->SetPosition({40, 3});
  Frames(3);
  // The second part enters while the first is still inside, which must not add a punch.
  b->SetPosition({40.3f, 3});
  Frames(3);
  EXPECT_TRUE(check->checkTrigger);
  EXPECT_EQ(Triggers(*animator, "ON"), 1);
  // The first leaves and comes back: a second punch.
  a->SetPosition({0, 40});
  Frames(3);
  // The flag clears when the first part leaves, although the second is still in the zone, so the
  // return counts as a new entry.
  EXPECT_FALSE(check->checkTrigger);
  a->SetPosition({40, 3});
  Frames(3);
  EXPECT_EQ(Triggers(*animator, "ON"), 2);
  BadLogic::playing = false;
}

TEST_F(Decor, ThePlatformTintFollowsTheStoredColour) {
  struct Case {
    int index;
    int r, g, b;
  };
  // 12 and -3 lie outside the table and must give the colour of index 0.
  const Case cases[] = {{0, 56, 56, 56}, {1, 115, 97, 64}, {6, 23, 55, 60}, {11, 0, 91, 127}, {12, 56, 56, 56},
                        {-3, 56, 56, 56}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    world.store().SetInt("GetPlatformColor", c.index);
    // A new object for each case, so that its ColorEffect starts with the index already in the
    // store.
    auto* o = world.CreateObject("Dust");
    auto* particles = o->AddComponent<eng::ParticleSystem>();
    o->AddComponent<ColorEffect>();
    Frames(1);
    EXPECT_NEAR(particles->startColorMin.r * 255, float(c.r), 0.01f);
    EXPECT_NEAR(particles->startColorMin.g * 255, float(c.g), 0.01f);
    EXPECT_NEAR(particles->startColorMin.b * 255, float(c.b), 0.01f);
  }
}

TEST_F(Decor, TheFireworkEndsSlowMotionButNotThePause) {
  auto* o = world.CreateObject("Firework");
  auto* firework = o->AddComponent<FireworkScript>();
  firework->spr = o->AddComponent<eng::ShapeRenderer>();
  firework->play = true;
  // While the firework plays, a slowed clock is put back to 1 within a frame.
  world.time.timeScale = 0.2f;
  Frames(1);
  EXPECT_FLOAT_EQ(world.time.timeScale, 1);
  BadLogic::pause = true;
  // A scale of 0 under the pause flag must survive, or the firework would set a paused game
  // running.
  world.time.timeScale = 0;
  Frames(2);
  EXPECT_FLOAT_EQ(world.time.timeScale, 0);
  // The flag is static, so it is cleared here for the tests that follow.
  BadLogic::pause = false;
  firework->resetGO();
  EXPECT_FALSE(firework->play);
  EXPECT_FALSE(firework->spr->enabled());
}

}  // namespace
