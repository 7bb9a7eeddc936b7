// What each DrawList call records: the renderer and any test that inspects a
// frame read these commands.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/draw_list.h"

namespace eng {
namespace {

using Kind = DrawCommand::Kind;

TEST(RenderDrawList, ShapesBecomePolygonPolylineCircleOrTextCommands) {
  DrawList list(320, 240);
  const Color c{0.1f, 0.2f, 0.3f, 0.4f};
  list.FillRect({1, 2}, {5, 7}, c);
  list.StrokeRect({1, 2}, {5, 7}, 3, c);
  list.Line({0, 0}, {9, 9}, 2, c);
  list.FillCircle({4, 4}, 3, c);
  list.StrokeCircle({4, 4}, 3, 1.5f, c);
  list.Text("hi", {10, 20}, 18, c, TextAlign::Center, TextVAlign::Bottom);
  const auto& cmds = list.Commands();
  ASSERT_EQ(cmds.size(), 6u);

  EXPECT_EQ(cmds[0].kind, Kind::Polygon);
  // The two corners are expanded to four points, starting at the first corner and going along x
  // before y.
  EXPECT_EQ(cmds[0].points, (std::vector<Vec2>{{1, 2}, {5, 2}, {5, 7}, {1, 7}}));
  EXPECT_EQ(cmds[0].color, c);
  EXPECT_EQ(cmds[1].kind, Kind::Polyline);
  EXPECT_TRUE(cmds[1].closed);
  // A closed outline does not repeat its first point; the closed flag alone stands for the last
  // side.
  EXPECT_EQ(cmds[1].points.size(), 4u);
  EXPECT_EQ(cmds[1].width, 3);
  EXPECT_EQ(cmds[2].kind, Kind::Polyline);
  EXPECT_FALSE(cmds[2].closed);
  EXPECT_EQ(cmds[2].points, (std::vector<Vec2>{{0, 0}, {9, 9}}));
  EXPECT_EQ(cmds[3].kind, Kind::Circle);
  EXPECT_EQ(cmds[3].width, 0);  // filled
  EXPECT_EQ(cmds[4].kind, Kind::Circle);
  EXPECT_EQ(cmds[4].width, 1.5f);
  EXPECT_EQ(cmds[4].radius, 3);
  EXPECT_EQ(cmds[5].kind, Kind::Text);
  EXPECT_EQ(cmds[5].text, "hi");
  // Text has no position field of its own here: its anchor is stored in center, and align and
  // valign tell how the text lies around it.
  EXPECT_EQ(cmds[5].center, Vec2(10, 20));
  EXPECT_EQ(cmds[5].fontSize, 18);
  EXPECT_EQ(cmds[5].align, TextAlign::Center);
  EXPECT_EQ(cmds[5].valign, TextVAlign::Bottom);

  list.Clear();
  EXPECT_TRUE(list.Commands().empty());
}

TEST(RenderDrawList, ShapesThatCannotShowAreNotRecorded) {
  DrawList list;
  const Color c = Color::White();
  // Each call lacks one thing it needs to be visible: a third point, a second point, a line width,
  // a radius, a stroke width, any letters, a font size.
  list.FillPolygon(std::vector<Vec2>{{0, 0}, {1, 1}}, c);
  list.Polyline(std::vector<Vec2>{{0, 0}}, 2, c);
  list.Line({0, 0}, {5, 5}, 0, c);
  list.FillCircle({0, 0}, 0, c);
  // Dropping this one matters most, because a circle command of width 0 means a filled disc:
  // recorded as it is, an invisible ring would become a solid circle.
  list.StrokeCircle({0, 0}, 5, 0, c);
  list.Text("", {0, 0}, 16, c);
  list.Text("x", {0, 0}, 0, c);
  EXPECT_TRUE(list.Commands().empty());
}

}  // namespace
}  // namespace eng
