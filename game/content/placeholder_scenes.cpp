#include "game/content/placeholder_scenes.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/scenes.h"

namespace content {

namespace {

void BuildPlaceholder(eng::World& w, const std::string& name) {
  w.time.timeScale = 1;
  w.time.fixedDeltaTime = 0.02f;
  auto* camObj = w.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  camObj->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0.12f, 0.14f, 0.20f, 1);
  auto* canvas = MakeCanvas(w, "Canvas", 0);
  MakeLabel(w, canvas, "txtSceneName", Anchor::At(0.5f, 0.6f), {0, 0}, {1200, 140}, name, 90, palette::kGold);
  auto* back = MakeLocalizedButton(w, canvas, "btnHome", Anchor::At(0.5f, 0.35f), {0, 0}, {360, 120}, "common_back",
                                   palette::kBlue, 44);
  eng::World* world = &w;
  back->onClick.Subscribe([world] { world->LoadScene("Home"); }, back);
}

}  // namespace

void RegisterPlaceholderScenes(eng::World& world) {
  const std::pair<const char*, int> scenes[] = {{"PvPMain", kPvPMainSceneIndex}};
  for (auto [name, index] : scenes) {
    std::string sceneName = name;
    world.RegisterScene(sceneName, index, [sceneName](eng::World& w) { BuildPlaceholder(w, sceneName); });
  }
}

}  // namespace content
