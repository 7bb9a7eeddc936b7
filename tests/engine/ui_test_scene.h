#pragma once
// A world with one canvas at a 1920×1080 reference and small builders for
// UI elements, shared by the UI tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui.h"

namespace uitest {

inline void ExpectRect(const eng::Rect& r, eng::Rect expected, const std::string& what = "") {
  EXPECT_NEAR(r.min.x, expected.min.x, 0.01f) << what;
  EXPECT_NEAR(r.min.y, expected.min.y, 0.01f) << what;
  EXPECT_NEAR(r.max.x, expected.max.x, 0.01f) << what;
  EXPECT_NEAR(r.max.y, expected.max.y, 0.01f) << what;
}

struct UIScene : ::testing::Test {
  eng::World world{eng::WorldOptions{1920, 1080, true}};
  eng::GameObject* canvasObject = world.CreateObject("Canvas");
  eng::Canvas* canvas = canvasObject->AddComponent<eng::Canvas>();
  eng::UIEventSystem* events = world.AddSystem(std::make_unique<eng::UIEventSystem>(world));

  /// An element of `size` whose top-left corner is `topLeft` canvas units
  /// from the parent's top-left corner.
  eng::UIRect* Element(const std::string& name, eng::Vec2 topLeft, eng::Vec2 size, eng::GameObject* parent = nullptr) {
    auto* object = world.CreateObject(name, parent ? parent : canvasObject);
    auto* rect = object->AddComponent<eng::UIRect>();
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->anchoredPosition = {topLeft.x, -topLeft.y};
    rect->sizeDelta = size;
    return rect;
  }
  eng::UIImage* Image(const std::string& name, eng::Vec2 topLeft, eng::Vec2 size, eng::GameObject* parent = nullptr) {
    return Element(name, topLeft, size, parent)->gameObject().AddComponent<eng::UIImage>();
  }
  eng::UIButton* Button(const std::string& name, eng::Vec2 topLeft, eng::Vec2 size, eng::GameObject* parent = nullptr) {
    auto* image = Image(name, topLeft, size, parent);
    return image->gameObject().AddComponent<eng::UIButton>();
  }

  void Push(eng::InputEvent::Kind kind, eng::Vec2 at, int pointer = 0) {
    eng::InputEvent e;
    e.kind = kind;
    e.position = at;
    e.pointerId = pointer;
    world.input.Push(e);
  }
  void Frame() { world.Frame(1 / 60.0f); }
  /// Down and up at one point, each in its own frame.
  void Tap(eng::Vec2 at) {
    Push(eng::InputEvent::Kind::PointerDown, at);
    Frame();
    Push(eng::InputEvent::Kind::PointerUp, at);
    Frame();
  }
  const std::vector<eng::DrawCommand>& Draw() {
    world.Render(list);
    return list.Commands();
  }
  eng::DrawList list;
};

}  // namespace uitest
