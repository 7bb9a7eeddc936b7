// The name tag over a duel ragdoll: made by the ragdoll under the scene's
// tag layer, kept above the ragdoll on screen, hidden while the ragdoll is
// off screen, and gone the frame after the ragdoll.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/net/net_view.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/ui.h"
#include "game/content/duel/duel_settings.h"
#include "game/content/duel/match_scene.h"
#include "game/content/ui_kit.h"
#include "game/duel/player_manager_name.h"
#include "game/duel/player_ui_name.h"
#include "state_test_support.h"

namespace {

constexpr float kDt = 1 / 64.0f;

struct NameTagWorld : ::testing::Test {
  std::unique_ptr<eng::World> world = state_test::MakeWorld(state_test::MemoryStore());
  eng::GameObject* ragdoll = nullptr;
  eng::GameObject* tagLayer = nullptr;
  eng::Camera* camera = nullptr;

  void SetUp() override {
    auto* camObj = world->CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camera = camObj->AddComponent<eng::Camera>();
    camera->orthographicSize = 9;
    auto* canvas = content::MakeCanvas(*world, "Canvas", 0, /*fitSafeArea=*/false);
    tagLayer = content::MakeRect(*world, canvas, PlayerUIName::kParentName, content::Anchor::Stretch(), {0, 0}, {0, 0});
    content::RegisterDuelTemplates(*world);
    ragdoll = world->CreateObject("PlayerPVP(Clone)");
    ragdoll->AddComponent<eng::ShapeRenderer>()->size = {0.4f, 1};
    ragdoll->AddComponent<eng::NetView>();
    ragdoll->AddComponent<PlayerManagerName>()->playerUINamePrefab = content::duel::kNameTagTemplate;
    world->Frame(kDt);
  }
  PlayerUIName* Tag() {
    auto tags = world->FindObjectsOfType<PlayerUIName>(true);
    return tags.empty() ? nullptr : tags.front();
  }
  float Alpha() { return Tag()->_canvasGroup->alpha; }
  eng::Vec2 TagCentre() { return Tag()->gameObject().GetComponent<eng::UIRect>()->screenRect().Center(); }
  eng::Vec2 ScreenOf(eng::Vec2 p) { return camera->View(world->screenWidth(), world->screenHeight()).ToScreen(p); }
};

TEST_F(NameTagWorld, FollowsAboveItsRagdollAndHidesOffScreen) {
  ASSERT_NE(Tag(), nullptr);
  EXPECT_EQ(Tag()->gameObject().parent(), tagLayer);
  EXPECT_EQ(Tag()->target.Get(), ragdoll->GetComponent<PlayerManagerName>());

  const float pixelsPerUnit = tagLayer->GetComponent<eng::UIRect>()->canvas()->scaleFactor();
  const struct {
    eng::Vec2 at;
    bool shown;
  } cases[] = {
      {{0, 0}, true},
      {{3, -4}, true},
      {{60, 0}, false},  // far to the right
      {{0, -40}, false},  // below the view
      // The camera sees 16 units each side at 16:9; the body's edge still shows.
      {{16.1f, 0}, true},
  };
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    ragdoll->SetPosition(c.at);
    world->Frame(kDt);
    EXPECT_FLOAT_EQ(Alpha(), c.shown ? 1.f : 0.f);
    eng::Vec2 expected = ScreenOf(c.at + eng::Vec2{0, 2}) - eng::Vec2{0, 30 * pixelsPerUnit};
    EXPECT_NEAR(TagCentre().x, expected.x, 1);
    EXPECT_NEAR(TagCentre().y, expected.y, 1);
  }
}

TEST_F(NameTagWorld, GoesTheFrameAfterItsRagdoll) {
  ASSERT_NE(Tag(), nullptr);
  world->Destroy(ragdoll);
  world->Frame(kDt);  // the ragdoll goes at this frame's end
  world->Frame(kDt);  // the tag sees it gone and goes too
  EXPECT_EQ(Tag(), nullptr);
}

}  // namespace
