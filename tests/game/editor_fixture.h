/*
 * Sets up a live editor scene for each test and offers helpers that act on it as a finger would.
 * SetUp resets the static game state first, then installs the game, loads the scene and steps it
 * until it settles; TearDown clears the statics it shares with the next test. Pointer turns a
 * world point into a screen event and runs one frame, and DrawBlock chains such events into a full
 * stroke. Items reads the outcome back from the world.
 */
#pragma once
// The editor scene "MainCustom" in a world of its own, with an in-memory
// store and level files kept in memory, and helpers that drag in world units.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/touch_queries.h"
#include "engine/render/camera.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_event_system.h"
#include "game/boot/game_install.h"
#include "game/editor/custom_items.h"
#include "game/editor/customize_gui.h"
#include "game/editor/customize_manager.h"
#include "game/editor/draw_controller.h"
#include "game/editor/draw_rectangle.h"
#include "game/editor/level_files.h"
#include "game/editor/rotate_scale_control.h"
#include "game/editor/tool_control.h"
#include "game/play/player_control_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"

struct EditorFixture : ::testing::Test {
  static constexpr float kDt = 1 / 64.0f;
  eng::World world;

  void SetUp() override {
    world.SetStore(eng::KeyValueStore::OpenInMemory().store);
    world.AddSystem(std::make_unique<eng::UIEventSystem>(world));
    // These flags are static and outlive each test's world, so one test's play mode would
    // otherwise carry into the next.
    BadLogic::playing = BadLogic::pause = BadLogic::isPlayCustomize = false;
    BadLogic::isEditCustom = true;
    CoinManager::coin = 0;
    PlayerControlManager::OnFinish.Clear();
    ToolControl::ResetAllButtons();
    CustomizeManager::CurrentSceneFile.reset();
    CustomizeManager::SceneFile.clear();
    game::InstallGame(world);
    LevelFiles::UseDataFolder("");
    // Names left by an earlier test would count in the numbering of new saves.
    for (auto& r : LevelFiles::ValidSaves()) LevelFiles::Delete(r.name);
    world.LoadSceneNow("MainCustom");
    Frames(130);  // the ragdoll, the loading overlay and the panels
    // A still view centred on the origin, 40 pixels a unit.
    if (auto* cam = world.mainCamera()) {
      cam->gameObject().SetPosition({0, 0});
      // Half the view height in world units: 18 units at 40 pixels each fill a height of 720
      // pixels.
      cam->orthographicSize = 9;
    }
    Frames(1);
  }
  void TearDown() override {
    BadLogic::isPlayCustomize = BadLogic::isEditCustom = false;
    CustomizeManager::CurrentSceneFile.reset();
    CustomizeManager::SceneFile.clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kDt);
  }
  eng::Vec2 Screen(eng::Vec2 p) { return *eng::TouchQueries::WorldToScreen(world, p); }
  void Pointer(eng::InputEvent::Kind kind, eng::Vec2 worldPoint) {
    eng::InputEvent e;
    e.kind = kind;
    e.position = Screen(worldPoint);
    world.input.Push(e);
    Frames(1);
  }
  DrawController& draw() { return *world.FindObjectOfType<DrawController>(true); }
  void SetDrawing(bool on) {
    draw().SetEnabled(on);
    if (on) CustomItems::Instance->ReActiveDraw();
    else CustomItems::Instance->DisActiveDraw();
  }
  /// Draws a block by a drag between two world points, with the tool switched off after.
  DrawRectangle* DrawBlock(eng::Vec2 from, eng::Vec2 to) {
    SetDrawing(true);
    Frames(1);
    Pointer(eng::InputEvent::Kind::PointerDown, from);
    // Ten equal steps, one frame each: from {-2, -1} to {3, 2} the pointer moves {0.5, 0.3} a
    // step, and the tenth lands on the end point.
    for (int i = 1; i <= 10; ++i) Pointer(eng::InputEvent::Kind::PointerMove, from + (to - from) * (float(i) / 10));
    Pointer(eng::InputEvent::Kind::PointerUp, to);
    // Picked up while the tool is still on. The cast below gives null for no shape or another kind
    // of shape, so callers check the result before use.
    DrawShape* shape = draw().CurrentShapeToDraw();
    SetDrawing(false);
    Frames(2);
    return dynamic_cast<DrawRectangle*>(shape);
  }
  // Inactive objects and those already marked for destruction do not count. The pointers are
  // borrowed from the world, so fetch them again after a scene load.
  std::vector<eng::GameObject*> Items() {
    std::vector<eng::GameObject*> out;
    for (auto& o : world.objects())
      if (o->activeInHierarchy() && !o->IsDestroyPending() && o->GetComponent<LevelItem>()) out.push_back(o.get());
    return out;
  }
};
