#pragma once
// A small level for the explosives: the damage fixture's ground, pools, score
// and ragdoll (kinematic until Launch()), plus a camera with its controller
// and the slow motion manager, so explosions can shake, zoom and slow down.
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/play/camera/camera_control.h"
#include "game/play/camera/slow_motion_manager.h"
#include "tests/game/damage_fixture.h"

struct ExplosiveFixture : DamageFixture {
  CameraControl* camera = nullptr;
  SlowMotionManager* slow = nullptr;
  eng::GameObject* map = nullptr;

  void SetUp() override {
    DamageFixture::SetUp();
    if (HasFatalFailure()) return;
    world->Build("Feel", [this](eng::GameObject& root) {
      eng::World& w = root.world();
      auto* cam = w.CreateObject("Main Camera", &root);
      cam->AddComponent<eng::Camera>();
      camera = cam->AddComponent<CameraControl>();
      slow = w.CreateObject("SlowMotionManager", &root)->AddComponent<SlowMotionManager>();
    });
    map = world->CreateObject("Map");
    ragdoll->gameObject().SetPosition({-30, 0});  // out of the way unless a test wants it
    BadLogic::playing = false;                     // a test starts the try it needs
    Frames(1);
  }

  /// Every body of the ragdoll becomes dynamic, as at a launch (no push).
  void Launch(eng::Vec2 at) {
    ragdoll->gameObject().SetPosition(at);
    for (auto* rb : ragdoll->gameObject().GetComponentsInChildren<eng::Rigidbody2D>(true))
      rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
  }

  /// A dynamic box that ignores gravity, moving at `velocity`.
  eng::Rigidbody2D* Projectile(eng::Vec2 at, eng::Vec2 velocity, float mass = 1) {
    eng::Rigidbody2D* rb = nullptr;
    world->Build("Projectile", [&](eng::GameObject& o) {
      o.localPosition = at;
      o.AddComponent<eng::BoxCollider2D>(eng::Vec2{0.4f, 0.4f});
      rb = o.AddComponent<eng::Rigidbody2D>();
      rb->SetMass(mass);
      rb->SetGravityScale(0);
    });
    rb->SetVelocity(velocity);
    return rb;
  }

  int ExplosionSounds() const { return OneShots("Explosion"); }
};
