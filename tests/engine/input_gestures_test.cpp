// Gestures from pointer events: when a drag begins and ends (a cancelled
// touch ends it too), taps limited to an object, the one-finger turn, the
// camera's pinch and pan, and gestures added or removed mid-dispatch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/camera_pan_pinch.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_queries.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include <box2d/box2d.h>

namespace {

using eng::GestureState;
using eng::InputEvent;
using eng::Vec2;

// The members are initialised in the order they are declared, and later initialisers use earlier
// members, so they can't be reordered freely. The view is 10 units high on 1000 pixels. Pixel y
// grows downwards and world y upwards: (600, 400) becomes ((600 - 500) / 100, (500 - 400) / 100) =
// (1, 1).
struct GestureTest : ::testing::Test {
  eng::World world{eng::WorldOptions{1000, 1000, true}};
  eng::GameObject* camObj = world.CreateObject("Main Camera");
  eng::Camera* cam = [this] {
    camObj->tag = "MainCamera";
    auto* c = camObj->AddComponent<eng::Camera>();
    c->orthographicSize = 5;  // 100 px per unit, world (0, 0) at the centre
    return c;
  }();
  eng::GestureLibrary& lib = eng::GestureLibrary::Of(world);

  // Runs one whole frame per event, so the gesture callbacks have fired and the log can be read
  // when it returns.
  void Send(InputEvent::Kind kind, Vec2 p, int id = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = p;
    e.pointerId = id;
    world.input.Push(e);
    world.Frame(1.0f / 64);
  }
  // Registers a gesture that logs "state:touches" when StateUpdated fires. The names are indexed
  // by the numeric state, so they must stay in the order of GestureState. The callback holds the
  // log by reference, so the log must outlive the events sent.
  template <class G>
  std::shared_ptr<G> Watch(std::vector<std::string>& log) {
    auto g = std::make_shared<G>();
    g->StateUpdated = [&log](eng::GestureRecognizer& r) {
      const char* names[] = {"possible", "began", "moved", "ended"};
      log.push_back(std::string(names[int(r.state())]) + ":" + std::to_string(r.trackedTouches()));
    };
    lib.Add(g);
    return g;
  }
};

TEST_F(GestureTest, DragBeginsOnDownWithoutThresholdAndEndsStillCountingItsTouch) {
  std::vector<std::string> log;
  auto pan = Watch<eng::PanGesture>(log);
  Send(InputEvent::Kind::PointerDown, {500, 500});
  Send(InputEvent::Kind::PointerUp, {500, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"began:1", "ended:1"}));
  EXPECT_EQ(pan->trackedTouches(), 0);
}

TEST_F(GestureTest, ThresholdDelaysTheStartAndDeltasAreInPixels) {
  std::vector<std::string> log;
  auto pan = Watch<eng::PanGesture>(log);
  pan->thresholdPixels = 10;
  Send(InputEvent::Kind::PointerDown, {500, 500});
  // 5 px from the press is under the threshold of 10; the next point is 12 px away and starts the
  // drag.
  Send(InputEvent::Kind::PointerMove, {505, 500});
  EXPECT_TRUE(log.empty());
  Send(InputEvent::Kind::PointerMove, {512, 500});
  Send(InputEvent::Kind::PointerMove, {520, 490});
  EXPECT_EQ(log, (std::vector<std::string>{"began:1", "moved:1"}));
  // Measured from the previous event, (520 - 512, 490 - 500), not from the press, which would give
  // (20, -10).
  EXPECT_EQ(pan->delta(), (Vec2{8, -10}));
}

TEST_F(GestureTest, CancelledTouchEndsTheDrag) {
  std::vector<std::string> log;
  Watch<eng::PanGesture>(log);
  Send(InputEvent::Kind::PointerDown, {500, 500});
  Send(InputEvent::Kind::PointerMove, {600, 500});
  Send(InputEvent::Kind::PointerCancel, {600, 500});
  EXPECT_EQ(log.back(), "ended:1");
  log.clear();
  Send(InputEvent::Kind::PointerDown, {500, 500});  // a new drag starts afresh
  // A count of 1 shows that the cancelled touch was dropped and isn't tracked beside the new one.
  EXPECT_EQ(log, (std::vector<std::string>{"began:1"}));
}

TEST_F(GestureTest, TapOnlyOnItsAreaAndOnlyWithoutMovement) {
  auto* item = world.CreateObject("item");
  item->localPosition = {1, 1};
  item->AddComponent<eng::BoxCollider2D>(Vec2{1, 1})->SetEnabled(false);  // a switched-off box still counts
  std::vector<std::string> log;
  auto tap = Watch<eng::TapGestureRecognizer>(log);
  tap->area = item;
  Send(InputEvent::Kind::PointerDown, {500, 500});  // world (0, 0): off the item
  Send(InputEvent::Kind::PointerUp, {500, 500});
  Send(InputEvent::Kind::PointerDown, {600, 400});  // world (1, 1)
  Send(InputEvent::Kind::PointerMove, {640, 400});
  Send(InputEvent::Kind::PointerUp, {640, 400});
  EXPECT_TRUE(log.empty());
  // World (1.1, 1.1), inside the box. The finger then slips by about 2 px, which still counts as a
  // tap, whereas the 40 px move above did not.
  Send(InputEvent::Kind::PointerDown, {610, 390});
  Send(InputEvent::Kind::PointerUp, {612, 391});
  // A tap reports its end alone, with no begin before it.
  EXPECT_EQ(log, (std::vector<std::string>{"ended:1"}));
}

TEST_F(GestureTest, OneFingerRotateReportsCounterClockwiseDegreesAboutThePivot) {
  std::vector<float> turns;
  auto rot = std::make_shared<eng::OneFingerRotateGesture>();
  rot->pivot = [] { return Vec2{500, 500}; };
  rot->StateUpdated = [&turns](eng::GestureRecognizer& g) {
    // The callback is set on this gesture alone, so the cast to its type holds.
    if (g.state() == GestureState::Executing) turns.push_back(static_cast<eng::OneFingerRotateGesture&>(g).angleDelta());
  };
  lib.Add(rot);
  Send(InputEvent::Kind::PointerDown, {600, 500});  // right of the pivot
  Send(InputEvent::Kind::PointerMove, {500, 400});  // above it: a quarter turn anticlockwise
  Send(InputEvent::Kind::PointerMove, {600, 500});
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_NEAR(turns[0], 90, 1e-3);
  // Each delta covers one move: coming back gives -90, where a running total would give 0.
  EXPECT_NEAR(turns[1], -90, 1e-3);
}

TEST_F(GestureTest, AddingAndRemovingDuringDispatchIsSafeAndAddingTwiceRegistersOnce) {
  std::vector<std::string> log;
  auto first = std::make_shared<eng::PanGesture>();
  auto second = std::make_shared<eng::PanGesture>();
  // Removing second before its turn must keep it from being called, and re-adding first must not
  // run it again for the same event. The pointers are captured by reference; a copy of first
  // stored in its own callback would keep it alive for ever.
  first->StateUpdated = [&](eng::GestureRecognizer&) {
    log.push_back("first");
    lib.Remove(second.get());
    lib.Remove(first.get());
    lib.Add(first);
    lib.Add(first);
  };
  second->StateUpdated = [&](eng::GestureRecognizer&) { log.push_back("second"); };
  lib.Add(first);
  lib.Add(second);
  Send(InputEvent::Kind::PointerDown, {500, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  Send(InputEvent::Kind::PointerUp, {500, 500});
  // One more entry, not two, although Add ran twice.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

TEST_F(GestureTest, CameraPinchesWithTwoFingersAndPansWithTheirMidpoint) {
  auto* pp = camObj->AddComponent<eng::CameraPanPinch>();
  pp->minSize = 1;
  Send(InputEvent::Kind::PointerDown, {400, 500}, 0);
  Send(InputEvent::Kind::PointerDown, {600, 500}, 1);
  Send(InputEvent::Kind::PointerMove, {300, 500}, 0);  // the pair is 300 px apart instead of 200
  // Spreading the fingers shrinks the view by the ratio of old to new distance: 5 * 200 / 300 =
  // 3.33, still above minSize.
  EXPECT_NEAR(cam->orthographicSize, 5 * 200.0f / 300.0f, 1e-3);
  Send(InputEvent::Kind::PointerUp, {300, 500}, 0);
  Send(InputEvent::Kind::PointerUp, {600, 500}, 1);
  // The pair's midpoint moved 50 px left as well: the view went right by as much.
  EXPECT_NEAR(camObj->position().x, 50 * 2 * 5.0f / 1000, 1e-3);
  // The pinch changed the scale: at size 3.33 a pan of 100 px is worth about 0.67 units, not the 1
  // unit it was at size 5.
  float size = cam->orthographicSize;
  float x0 = camObj->position().x;
  // With the modifier set, one pointer is enough to pan. Both events go into the same frame, so
  // the press and the move are handled in one go.
  InputEvent drag;
  drag.modifier = true;
  drag.pointerId = 1;
  drag.kind = InputEvent::Kind::PointerDown;
  drag.position = {500, 500};
  world.input.Push(drag);
  drag.kind = InputEvent::Kind::PointerMove;
  drag.position = {400, 500};
  world.input.Push(drag);
  world.Frame(1.0f / 64);
  // Dragging the view left by 100 px moves the camera right by as much.
  EXPECT_NEAR(camObj->position().x - x0, 100 * 2 * size / 1000, 1e-3);
  InputEvent wheel;
  wheel.kind = InputEvent::Kind::Wheel;
  wheel.wheel = 1;
  world.input.Push(wheel);
  world.Frame(1.0f / 64);
  // A wheel value of 1 scales the size by 0.9, here from about 3.33 to 3.0.
  EXPECT_NEAR(cam->orthographicSize, size * 0.9f, 1e-3);
}

// A box without width has no area to make a Box2D shape from, so the fixture has to wait until
// SetSize gives it a real size.
TEST(ZeroSizeBox, MakesNoFixtureAndGrowsOneLater) {
  eng::World world;
  auto* o = world.CreateObject("block");
  auto* body = o->AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Dynamic);
  auto* box = o->AddComponent<eng::BoxCollider2D>(Vec2{0, 1});
  world.Frame(0.02f);  // no assertion in Box2D's mass computation
  box->SetSize({2, 1});
  world.Frame(0.02f);
  // With a width of 2 the box reaches 1 unit to either side, so 0.9 lies inside. The point is
  // taken from the current position because a dynamic body may have moved during the steps.
  EXPECT_TRUE(eng::TouchQueries::HitsObject(*o, o->position() + Vec2{0.9f, 0}));
  EXPECT_NE(body->body()->GetFixtureList(), nullptr);
}

}  // namespace
