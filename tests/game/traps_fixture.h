#pragma once
// The explosives' level (ground, ragdoll, camera, slow motion) with the trap
// templates registered and a played custom level under way: items made by
// Place() start in play unless a test clears the flag first.
#include <map>
#include <string>
#include <vector>

#include "engine/render/shape_renderer.h"
#include "game/content/traps/trap_templates.h"
#include "game/play/player_control_manager.h"
#include "tests/game/explosive_fixture.h"

struct TrapsFixture : ExplosiveFixture {
  void SetUp() override {
    ExplosiveFixture::SetUp();
    if (HasFatalFailure()) return;
    content::RegisterTrapTemplates(*world);
    PlayerControlManager::OnFinish.Clear();
    BadLogic::isPlayCustomize = true;
    BadLogic::playing = true;
  }
  void TearDown() override {
    PlayerControlManager::OnFinish.Clear();
    ExplosiveFixture::TearDown();
  }

  eng::GameObject* Place(const char* templ, eng::Vec2 at, eng::Vec2 scale = {1, 1}, float rotation = 0) {
    return world->Instantiate(templ, at, rotation, nullptr, [&](eng::GameObject& o) { o.localScale = scale; });
  }
  /// The release of the launch button, as the round driver raises it.
  static void Launch() {
    PlayerControlManager::OnFinish.Invoke();
    PlayerControlManager::OnFinish.Clear();
  }

  struct Shot {
    float time;  // scaled seconds after the launch
    eng::Vec2 start;
    bool flipX, flipY;
  };
  /// Runs `seconds` frame by frame and notes each new copy named `name`.
  std::vector<Shot> Watch(const std::string& name, float seconds, float launchedAt) {
    std::vector<Shot> shots;
    for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) {
      Frames(1);
      for (auto& o : world->objects()) {
        if (o->name != name || o->IsDestroyPending() || seen_.count(o->LifetimeToken().get())) continue;
        seen_[o->LifetimeToken().get()] = o->LifetimeToken();  // held, so no later copy reuses the key
        auto* look = o->GetComponent<eng::ShapeRenderer>();
        shots.push_back({float(world->time.time - launchedAt), o->position(), look && look->flipX, look && look->flipY});
      }
    }
    return shots;
  }
  int Alive(const std::string& name) const {
    int n = 0;
    for (auto& o : world->objects())
      if (o->name == name && !o->IsDestroyPending()) ++n;
    return n;
  }

 private:
  std::map<const eng::LifeToken*, std::shared_ptr<eng::LifeToken>> seen_;
};
