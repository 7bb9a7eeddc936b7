/*
 * Turns one colour and costume description per character into two drawings: sprites for the
 * ragdoll's body parts and a flat, layered picture of the standing figure. MakeLooks fills the
 * table once, Looks hands it out, and SpriteFor combines one entry with one body part. The part
 * sprites and the picture both go through SpriteFor, so an edit to a look changes the two
 * together. CostumeSkinFor stands apart: its outline and collider sizes are written by hand and do
 * not follow the table.
 */
#include "game/content/characters/character_looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "game/content/characters/character_table.h"

namespace content {

namespace {

using Shape = eng::ShapeRenderer::Shape;

constexpr eng::Color Rgb(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
constexpr eng::Color kInk = Rgb(0.10f, 0.10f, 0.12f);
constexpr eng::Color kSkin = Rgb(0.96f, 0.80f, 0.66f);
constexpr float kHeadLine = 0.05f;
constexpr float kHiddenShade = 210 / 255.0f;  // the far limbs, as the ragdoll darkens them

PartDetail Circle(float diameter, eng::Vec2 at, eng::Color color) {
  PartDetail d;
  d.shape = Shape::Circle;
  d.size = {diameter, diameter};
  d.offset = at;
  d.color = color;
  return d;
}

PartDetail Box(eng::Vec2 size, eng::Vec2 at, eng::Color color) {
  PartDetail d;
  d.shape = Shape::Box;
  d.size = size;
  d.offset = at;
  d.color = color;
  return d;
}

PartDetail Poly(std::vector<eng::Vec2> points, eng::Color color) {
  PartDetail d;
  d.shape = Shape::Polygon;
  d.points = std::move(points);
  d.color = color;
  return d;
}

// Takes the detail by value and returns the changed copy, as Behind does, so the helpers nest:
// Behind(Outlined(Poly(...), line, width)).
PartDetail Outlined(PartDetail d, eng::Color line, float width) {
  d.outlineColor = line;
  d.outlineWidth = width;
  return d;
}

PartDetail Behind(PartDetail d) {
  d.behind = true;
  return d;
}

// Negating x alone would reverse the winding of the outline, so the points are also walked
// backwards, which keeps the winding of the input.
std::vector<eng::Vec2> Mirrored(const std::vector<eng::Vec2>& points) {
  std::vector<eng::Vec2> out;
  for (auto it = points.rbegin(); it != points.rend(); ++it) out.push_back({-it->x, it->y});
  return out;
}

// Ten corners alternate between the full radius and 0.42 of it, starting straight up and turning
// 36 degrees each time. With radius 0.11 the first corner is 0.11 above the centre and the next,
// at 126 degrees, is about 0.046 away from it.
std::vector<eng::Vec2> Star(float radius, eng::Vec2 at) {
  std::vector<eng::Vec2> out;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? radius * 0.42f : radius;
    float a = 3.14159265f / 2 + float(i) * 3.14159265f / 5;
    out.push_back({at.x + r * std::cos(a), at.y + r * std::sin(a)});
  }
  return out;
}

// A cape hangs from the shoulders behind the back.
PartDetail Cape(eng::Color color) {
  // The points are relative to the centre of the part that carries the cape: 0.32 wide at the
  // shoulders, 0.60 at the hem, 0.90 from top to bottom.
  return Behind(Poly({{-0.16f, 0.12f}, {0.16f, 0.12f}, {0.30f, -0.78f}, {-0.30f, -0.78f}}, color));
}

// One character's full description. Detail positions are measured from the centre of the part that
// carries them, and SpriteFor decides which part that is.
struct Look {
  eng::Color head, headLine, torso, arms, legs;
  float headSize = 0.40f;  // diameter
  bool boxHead = false, boxBody = false;
  // Multiplies thickness only. The head ignores it, so a bulky character needs its own headSize as
  // well.
  float width = 1;  // torso and limb thickness
  // These go to the circle-shaped part, to "spine (2)" and to "arm_lower_r", in that order.
  std::vector<PartDetail> onHead, onChest, onForearm;
  std::optional<PartSprite> forearm;  // replaces the near forearm (a shield)
};

// Sets the five colours and leaves the rest at the defaults: a round 0.40 head, capsule limbs,
// normal thickness and no details.
Look Plain(eng::Color head, eng::Color headLine, eng::Color torso, eng::Color arms, eng::Color legs) {
  Look l;
  l.head = head;
  l.headLine = headLine;
  l.torso = torso;
  l.arms = arms;
  l.legs = legs;
  return l;
}

// The index is the character number. If kCharacterCount grows without a new block here, the added
// entry keeps a default Look with no details; if it shrinks, the last assignments would write past
// the array.
std::array<Look, kCharacterCount> MakeLooks() {
  std::array<Look, kCharacterCount> looks;
  const eng::Color white = Rgb(0.98f, 0.98f, 0.96f);
  // 0: the classic stick figure.
  looks[0] = Plain(white, kInk, kInk, kInk, kInk);
  // 1: zombie, pale green skin, a torn blue shirt, hollow eyes.
  {
    Look l = Plain(Rgb(0.60f, 0.78f, 0.48f), Rgb(0.18f, 0.32f, 0.14f), Rgb(0.32f, 0.42f, 0.58f),
                   Rgb(0.50f, 0.70f, 0.40f), Rgb(0.38f, 0.28f, 0.20f));
    l.onHead = {Circle(0.10f, {0.08f, 0.04f}, Rgb(0.15f, 0.22f, 0.10f)),
                Box({0.14f, 0.035f}, {0.05f, -0.08f}, Rgb(0.35f, 0.08f, 0.08f))};
    looks[1] = l;
  }
  // 2: red suit with black eye patches.
  {
    const eng::Color red = Rgb(0.80f, 0.09f, 0.13f);
    Look l = Plain(red, Rgb(0.12f, 0.02f, 0.03f), red, red, Rgb(0.58f, 0.06f, 0.09f));
    // The list order matters for overlapping details, because the picture adds its layers in the
    // order given here.
    l.onHead = {Circle(0.13f, {-0.05f, 0.03f}, kInk), Circle(0.13f, {0.10f, 0.03f}, kInk)};
    looks[2] = l;
  }
  // 3: big green brute in purple trousers.
  {
    const eng::Color green = Rgb(0.38f, 0.68f, 0.22f);
    Look l = Plain(green, Rgb(0.12f, 0.28f, 0.06f), green, green, Rgb(0.45f, 0.24f, 0.58f));
    l.headSize = 0.46f;
    // A limb at the 0.14 thickness cap becomes 0.14 * 1.7 = 0.238 wide.
    l.width = 1.7f;
    l.onHead = {Box({0.42f, 0.10f}, {0, 0.18f}, Rgb(0.08f, 0.08f, 0.08f)),
                Box({0.20f, 0.035f}, {0.05f, 0.05f}, Rgb(0.12f, 0.28f, 0.06f))};
    looks[3] = l;
  }
  // 4: blue suit with white wings.
  {
    const eng::Color blue = Rgb(0.24f, 0.42f, 0.86f);
    Look l = Plain(Rgb(0.92f, 0.94f, 1.0f), Rgb(0.20f, 0.30f, 0.60f), blue, blue, Rgb(0.18f, 0.28f, 0.55f));
    std::vector<eng::Vec2> wing{{-0.05f, 0.06f}, {-0.62f, 0.34f}, {-0.56f, 0.04f}, {-0.46f, -0.20f}};
    const eng::Color feather = Rgb(0.97f, 0.97f, 1.0f), edge = Rgb(0.55f, 0.65f, 0.90f);
    // Marked as behind, the wings go into the picture's first pass, under the far limbs as well as
    // the torso.
    l.onChest = {Behind(Outlined(Poly(wing, feather), edge, 0.02f)),
                 Behind(Outlined(Poly(Mirrored(wing), feather), edge, 0.02f))};
    looks[4] = l;
  }
  // 5: the doctor: blue robe, red cape, dark hair and goatee.
  {
    Look l = Plain(kSkin, kInk, Rgb(0.16f, 0.26f, 0.62f), Rgb(0.16f, 0.26f, 0.62f), Rgb(0.10f, 0.14f, 0.30f));
    l.onHead = {Box({0.38f, 0.09f}, {0, 0.16f}, kInk), Box({0.07f, 0.08f}, {0.04f, -0.16f}, Rgb(0.35f, 0.30f, 0.28f))};
    l.onChest = {Cape(Rgb(0.80f, 0.12f, 0.14f))};
    looks[5] = l;
  }
  // 6: grey wolf with pointed ears.
  {
    Look l = Plain(Rgb(0.58f, 0.58f, 0.64f), Rgb(0.20f, 0.20f, 0.24f), Rgb(0.40f, 0.40f, 0.46f),
                   Rgb(0.52f, 0.52f, 0.58f), Rgb(0.34f, 0.34f, 0.40f));
    // The first two points lie about 0.197 and 0.175 from the head's centre, just inside its 0.20
    // radius, so the ear starts on the head and only its tip stands clear.
    std::vector<eng::Vec2> ear{{-0.18f, 0.08f}, {-0.04f, 0.17f}, {-0.17f, 0.34f}};
    const eng::Color fur = Rgb(0.46f, 0.46f, 0.52f), line = Rgb(0.20f, 0.20f, 0.24f);
    l.onHead = {Outlined(Poly(ear, fur), line, 0.02f), Outlined(Poly(Mirrored(ear), fur), line, 0.02f),
                Circle(0.07f, {0.17f, -0.04f}, kInk)};
    looks[6] = l;
  }
  // 7: the captain: blue with a white star and a winged mask.
  {
    const eng::Color blue = Rgb(0.16f, 0.30f, 0.72f);
    Look l = Plain(blue, Rgb(0.05f, 0.10f, 0.30f), blue, Rgb(0.80f, 0.14f, 0.18f), Rgb(0.12f, 0.22f, 0.55f));
    l.onHead = {Poly({{-0.06f, 0.03f}, {0.06f, 0.03f}, {0, 0.15f}}, white)};
    l.onChest = {Poly(Star(0.11f, {0, 0}), white)};
    looks[7] = l;
  }
  // 8: red and gold armour with a glowing chest.
  {
    const eng::Color red = Rgb(0.78f, 0.10f, 0.10f), gold = Rgb(0.95f, 0.75f, 0.25f);
    Look l = Plain(red, Rgb(0.30f, 0.05f, 0.05f), red, red, gold);
    // The gold face plate comes before the pale eye strip, which lies within it and would be
    // covered in the reverse order.
    l.onHead = {Box({0.22f, 0.24f}, {0.05f, -0.02f}, gold), Box({0.16f, 0.035f}, {0.06f, 0.03f}, Rgb(0.70f, 0.95f, 1.0f))};
    l.onChest = {Outlined(Circle(0.10f, {0, 0}, Rgb(0.60f, 0.95f, 1.0f)), white, 0.015f)};
    looks[8] = l;
  }
  // 9: silver helmet with red eyes, red and black suit.
  {
    const eng::Color black = Rgb(0.12f, 0.12f, 0.14f);
    Look l = Plain(Rgb(0.70f, 0.72f, 0.76f), Rgb(0.25f, 0.25f, 0.30f), Rgb(0.72f, 0.12f, 0.12f), black, black);
    l.onHead = {Circle(0.11f, {-0.02f, 0.02f}, Rgb(0.85f, 0.15f, 0.15f)),
                Circle(0.11f, {0.11f, 0.02f}, Rgb(0.85f, 0.15f, 0.15f)),
                Box({0.025f, 0.16f}, {-0.06f, 0.24f}, black), Box({0.025f, 0.16f}, {0.08f, 0.24f}, black)};
    looks[9] = l;
  }
  // 10: magenta face with a yellow gem, green suit and yellow cape.
  {
    const eng::Color magenta = Rgb(0.80f, 0.22f, 0.36f), green = Rgb(0.20f, 0.52f, 0.32f);
    Look l = Plain(magenta, Rgb(0.30f, 0.05f, 0.10f), green, magenta, green);
    l.onHead = {Box({0.09f, 0.07f}, {0.03f, 0.10f}, Rgb(1.0f, 0.85f, 0.20f))};
    l.onChest = {Cape(Rgb(0.95f, 0.80f, 0.20f))};
    looks[10] = l;
  }
  // 11: ninja in black with an eye slit and a red headband.
  {
    const eng::Color black = Rgb(0.14f, 0.14f, 0.16f);
    Look l = Plain(Rgb(0.10f, 0.10f, 0.12f), Rgb(0, 0, 0), black, black, black);
    l.onHead = {Box({0.30f, 0.08f}, {0.04f, 0.03f}, kSkin), Box({0.40f, 0.05f}, {0, 0.11f}, Rgb(0.85f, 0.12f, 0.14f)),
                Poly({{-0.18f, 0.12f}, {-0.40f, 0.18f}, {-0.37f, 0.04f}}, Rgb(0.85f, 0.12f, 0.14f))};
    looks[11] = l;
  }
  // 12: pirate: tricorne, eye patch, white shirt and a red sash.
  {
    Look l = Plain(kSkin, kInk, Rgb(0.94f, 0.94f, 0.90f), Rgb(0.94f, 0.94f, 0.90f), Rgb(0.42f, 0.28f, 0.16f));
    l.onHead = {Outlined(Poly({{-0.30f, 0.10f}, {0.30f, 0.10f}, {0.18f, 0.22f}, {0, 0.33f}, {-0.18f, 0.22f}}, kInk),
                         Rgb(0.95f, 0.75f, 0.25f), 0.015f),
                Circle(0.09f, {0.08f, 0.0f}, kInk), Box({0.34f, 0.02f}, {0.0f, 0.04f}, kInk)};
    l.onChest = {Box({0.16f, 0.07f}, {0, -0.06f}, Rgb(0.80f, 0.10f, 0.10f))};
    looks[12] = l;
  }
  // 13: robot: square head and body, a cyan eye band and an antenna.
  {
    Look l = Plain(Rgb(0.70f, 0.73f, 0.80f), Rgb(0.25f, 0.27f, 0.32f), Rgb(0.55f, 0.58f, 0.66f),
                   Rgb(0.62f, 0.65f, 0.72f), Rgb(0.50f, 0.53f, 0.60f));
    // The two flags are independent: this look squares the head as well as the torso and limbs,
    // while the knight sets only boxHead and keeps capsule limbs.
    l.boxHead = l.boxBody = true;
    l.onHead = {Box({0.28f, 0.07f}, {0.02f, 0.03f}, Rgb(0.30f, 0.90f, 1.0f)),
                Box({0.03f, 0.14f}, {0, 0.26f}, Rgb(0.30f, 0.30f, 0.35f)), Circle(0.07f, {0, 0.34f}, Rgb(0.95f, 0.25f, 0.2f))};
    l.onChest = {Box({0.10f, 0.10f}, {0, 0}, Rgb(0.30f, 0.90f, 1.0f))};
    looks[13] = l;
  }
  // 14: knight: helmet with a visor and a plume, a shield on the near arm.
  {
    const eng::Color steel = Rgb(0.66f, 0.68f, 0.74f);
    Look l = Plain(Rgb(0.76f, 0.78f, 0.82f), Rgb(0.30f, 0.30f, 0.35f), steel, steel, Rgb(0.55f, 0.57f, 0.63f));
    l.boxHead = true;
    l.onHead = {Box({0.26f, 0.045f}, {0.04f, 0.03f}, Rgb(0.10f, 0.10f, 0.12f)),
                Poly({{-0.04f, 0.19f}, {0.06f, 0.19f}, {0, 0.38f}, {-0.14f, 0.32f}}, Rgb(0.82f, 0.12f, 0.14f))};
    // Stands in for the whole forearm sprite, so the arm colour and the width factor do not apply
    // to it. CostumeSkinFor repeats its 0.30 by 0.40 size for the same part; change both together.
    PartSprite shield;
    shield.shape = Shape::Box;
    shield.size = {0.30f, 0.40f};
    shield.color = Rgb(0.20f, 0.32f, 0.68f);
    shield.outlineColor = Rgb(0.85f, 0.85f, 0.90f);
    shield.outlineWidth = 0.03f;
    l.forearm = shield;
    // An upright and a crossbar, crossing slightly above the shield's centre.
    l.onForearm = {Box({0.06f, 0.30f}, {0, 0}, Rgb(0.85f, 0.15f, 0.15f)), Box({0.22f, 0.06f}, {0, 0.05f}, Rgb(0.85f, 0.15f, 0.15f))};
    looks[14] = l;
  }
  // 15: astronaut: a big helmet with a gold-rimmed visor, a white suit.
  {
    const eng::Color suit = Rgb(0.94f, 0.94f, 0.96f);
    Look l = Plain(Rgb(0.97f, 0.97f, 0.99f), Rgb(0.50f, 0.50f, 0.55f), suit, suit, suit);
    l.headSize = 0.52f;
    // The visor must precede the small translucent highlight that lies on it.
    l.onHead = {Outlined(Circle(0.34f, {0.05f, 0}, Rgb(0.15f, 0.25f, 0.45f)), Rgb(0.90f, 0.70f, 0.20f), 0.025f),
                Circle(0.07f, {0.11f, 0.07f}, Rgb(1, 1, 1, 0.8f))};
    l.onChest = {Box({0.11f, 0.09f}, {0, 0}, Rgb(0.20f, 0.40f, 0.85f))};
    looks[15] = l;
  }
  // 16: mummy: wrapped from head to foot.
  {
    const eng::Color cloth = Rgb(0.88f, 0.84f, 0.70f), seam = Rgb(0.62f, 0.56f, 0.44f);
    Look l = Plain(Rgb(0.90f, 0.86f, 0.72f), Rgb(0.50f, 0.45f, 0.35f), cloth, cloth, cloth);
    l.onHead = {Box({0.40f, 0.035f}, {0, 0.08f}, seam), Box({0.38f, 0.035f}, {0, -0.07f}, seam),
                Circle(0.07f, {0.09f, 0.01f}, Rgb(0.95f, 0.85f, 0.20f))};
    l.onChest = {Box({0.16f, 0.035f}, {0, 0.05f}, seam), Box({0.16f, 0.035f}, {0, -0.06f}, seam)};
    // With no replacement forearm set, these bands lie on the ordinary limb, and only on the near
    // one.
    l.onForearm = {Box({0.12f, 0.03f}, {0, 0.06f}, seam), Box({0.12f, 0.03f}, {0, -0.08f}, seam)};
    looks[16] = l;
  }
  // 17: viking: horned helmet, orange beard, fur tunic.
  {
    Look l = Plain(kSkin, kInk, Rgb(0.50f, 0.32f, 0.18f), Rgb(0.92f, 0.75f, 0.60f), Rgb(0.35f, 0.25f, 0.18f));
    const eng::Color iron = Rgb(0.60f, 0.60f, 0.64f), horn = Rgb(0.96f, 0.92f, 0.80f);
    std::vector<eng::Vec2> hornLeft{{-0.20f, 0.10f}, {-0.34f, 0.34f}, {-0.13f, 0.16f}};
    l.onHead = {Poly({{-0.22f, 0.04f}, {0.22f, 0.04f}, {0.18f, 0.16f}, {0, 0.24f}, {-0.18f, 0.16f}}, iron),
                Outlined(Poly(hornLeft, horn), kInk, 0.015f), Outlined(Poly(Mirrored(hornLeft), horn), kInk, 0.015f),
                Poly({{-0.04f, -0.03f}, {0.20f, -0.03f}, {0.10f, -0.28f}, {-0.02f, -0.20f}}, Rgb(0.88f, 0.45f, 0.12f))};
    looks[17] = l;
  }
  return looks;
}

// The table is built on the first call and then shared. The reference stays valid for the rest of
// the program, and the const type keeps callers from altering a look for everyone.
const std::array<Look, kCharacterCount>& Looks() {
  static const std::array<Look, kCharacterCount> looks = MakeLooks();
  return looks;
}

// substr clamps the length, so a name shorter than the prefix compares unequal and does not throw.
bool Starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The head is recognised by its circle shape, the other parts by name. A renamed part in the
// template raises no error here; it just falls through to the leg colour or loses its details.
PartSprite SpriteFor(const Look& look, const RagdollPartSpec& part) {
  PartSprite s;
  if (part.shape == PartShape::Circle) {
    s.shape = look.boxHead ? Shape::Box : Shape::Circle;
    // A square head is slightly narrower than tall: 0.40 gives 0.38 by 0.40.
    s.size = look.boxHead ? eng::Vec2{look.headSize * 0.95f, look.headSize} : eng::Vec2{look.headSize, look.headSize};
    s.color = look.head;
    s.outlineColor = look.headLine;
    s.outlineWidth = kHeadLine;
    s.details = look.onHead;
    return s;
  }
  s.shape = look.boxBody ? Shape::Box : Shape::Capsule;
  // Thickness is capped at 0.14 before the width factor, so wider template parts still draw slim.
  // The extra 0.06 of length reaches 0.03 past each end of the part, which helps neighbours
  // overlap at the joints.
  s.size = {std::min(part.size.x, 0.14f) * look.width, part.size.y + 0.06f};
  if (Starts(part.name, "spine")) s.color = look.torso;
  else if (Starts(part.name, "arm")) s.color = look.arms;
  else s.color = look.legs;
  if (part.name == "spine (2)") s.details = look.onChest;
  if (part.name == "arm_lower_r") {
    // The replacement overwrites the whole sprite, details included, so the forearm details have
    // to be assigned after it.
    if (look.forearm) s = *look.forearm;
    s.details = look.onForearm;
  }
  return s;
}

// --- the avatar --------------------------------------------------------------------

constexpr eng::Vec2 kPictureExtent{1.45f, 2.65f};
constexpr float kPictureMidY = 0.16f;  // the standing figure's middle height

// Darkens the three colour channels to about 82 percent and keeps alpha: a red of 0.80 becomes
// about 0.66 on a hidden part.
eng::Color Shade(eng::Color c, bool hidden) {
  return hidden ? eng::Color{c.r * kHiddenShade, c.g * kHiddenShade, c.b * kHiddenShade, c.a} : c;
}

// Capsules and polygons both end up as rounded rectangles, the nearest shape used here for the
// picture.
eng::ImageShape ImageShapeOf(Shape s) {
  switch (s) {
    case Shape::Circle: return eng::ImageShape::Circle;
    case Shape::Box: return eng::ImageShape::Rectangle;
    default: return eng::ImageShape::RoundedRectangle;
  }
}

UIPictureLayer LayerOf(Shape shape, eng::Vec2 size, eng::Vec2 at, eng::Color color, eng::Color line, float width) {
  UIPictureLayer l;
  l.shape = ImageShapeOf(shape);
  l.size = shape == Shape::Circle ? eng::Vec2{size.x, size.x} : size;
  // Shifts the figure so that its middle height becomes zero: a part centred at y 0.16 lands at 0,
  // and the hips at y 0 land at -0.16.
  l.center = {at.x, at.y - kPictureMidY};
  l.color = color;
  l.outlineColor = line;
  l.outlineWidth = width;
  return l;
}

// A polygon is reduced to its bounding box. The wolf's ear spans x -0.18 to -0.04 and y 0.08 to
// 0.34, so it becomes a 0.14 by 0.26 layer centred at (-0.11, 0.21) from the head's centre. A
// polygon without points keeps its own size and offset.
UIPictureLayer DetailLayer(const PartDetail& d, eng::Vec2 partCenter, bool hidden) {
  eng::Vec2 size = d.size, at = d.offset;
  if (d.shape == Shape::Polygon && !d.points.empty()) {
    eng::Vec2 lo = d.points[0], hi = d.points[0];
    for (eng::Vec2 p : d.points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    size = hi - lo;
    at = at + (lo + hi) * 0.5f;
  }
  Shape shape = d.shape == Shape::Polygon ? Shape::Capsule : d.shape;
  // Only the fill is darkened on a hidden part; the outline keeps its full colour.
  return LayerOf(shape, size, partCenter + at, Shade(d.color, hidden), d.outlineColor, d.outlineWidth);
}

}  // namespace

// The result is indexed by character number, one sprite each in table order, so no entry may be
// skipped.
std::vector<PartSprite> CharacterPartSprites(const RagdollPartSpec& part) {
  std::vector<PartSprite> sprites;
  for (const Look& look : Looks()) sprites.push_back(SpriteFor(look, part));
  return sprites;
}

std::optional<CostumeSkin> CostumeSkinFor(std::string_view part) {
  // Sets only shape and size; the other sprite fields keep their defaults.
  auto outline = [](Shape shape, eng::Vec2 size) {
    PartSprite s;
    s.shape = shape;
    s.size = size;
    return s;
  };
  CostumeSkin skin;
  if (part == "head") {
    // Hats and helmets: the flash covers the whole head, square for the knight's helmet.
    skin.variants = {outline(Shape::Circle, {0.44f, 0.44f}), outline(Shape::Box, {0.40f, 0.42f})};
    skin.needCollider = true;
    skin.colliderSize = {0.50f, 0.56f};
    // Raised by 0.03, the 0.56 tall collider runs from 0.25 below the head's centre to 0.31 above
    // it, leaving more room on top.
    skin.colliderOffset = {0, 0.03f};
    return skin;
  }
  if (part == "arm_lower_r") {
    // The knight's shield (the astronaut's thick glove takes the same capsule).
    skin.variants = {outline(Shape::Capsule, {0.10f, 0.38f}), outline(Shape::Box, {0.30f, 0.40f})};
    skin.needCollider = true;
    skin.colliderSize = {0.30f, 0.42f};
    return skin;
  }
  // Every other part has no costume adjustment, which callers must tell apart from a skin with
  // default values.
  return std::nullopt;
}

UIPicture CharacterPicture(int character) {
  UIPicture picture;
  picture.extent = kPictureExtent;
  // Has to stay ahead of the table lookup, since a negative number cast to size_t would index far
  // outside the array. A rejected number yields a picture with its extent but no layers.
  if (!IsCharacterNumber(character)) return picture;
  const Look& look = Looks()[size_t(character)];
  // Layers are gathered in separate passes because the order of kRagdollParts need not be the
  // drawing order. They are joined as behind, far limbs, hips, near limbs.
  std::vector<UIPictureLayer> behind, far, near;
  for (const RagdollPartSpec& part : kRagdollParts) {
    PartSprite s = SpriteFor(look, part);
    auto& pass = part.hidden ? far : near;
    pass.push_back(LayerOf(s.shape, s.size, part.center, Shade(s.color, part.hidden), s.outlineColor, s.outlineWidth));
    // A detail follows its own part within the same pass and so lies over it, unless it is marked
    // behind, which moves it under the whole figure.
    for (const PartDetail& d : s.details) (d.behind ? behind : pass).push_back(DetailLayer(d, part.center, part.hidden));
  }
  picture.layers = behind;
  picture.layers.insert(picture.layers.end(), far.begin(), far.end());
  // The hips, as the ragdoll draws them.
  picture.layers.push_back(LayerOf(Shape::Capsule, {kRootSize.y, kRootSize.x + 0.1f}, {0, 0}, kInk, kInk, 0));
  picture.layers.insert(picture.layers.end(), near.begin(), near.end());
  return picture;
}

}  // namespace content
