/*
 * Runs a Dear ImGui frame and replays its triangles as plain fills in a DrawList. Constructing the
 * frame object starts the frame and destroying it renders and records, so widgets must be issued
 * in between. Recording turns textured rectangles into runs of equal texels and fills the rest as
 * flat-coloured triangles. One context and one font atlas serve the whole process, so only one
 * frame can be open at a time.
 */
#include "engine/ui/imgui_frame.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace eng {
namespace {

// The one ImGui context, with its font atlas copied into an Image so glyph
// quads sample it like any other texture. Gone with the process.
struct Context {
  ImGuiContext* context = nullptr;
  Image atlas;

  Context() {
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from reading or writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    atlas.Resize(w, h);
    // The pixels belong to ImGui's atlas, so they are copied, four bytes each, into storage sized
    // just above.
    std::copy(pixels, pixels + size_t(w) * size_t(h) * 4, atlas.pixels.begin());
    // Record casts the id back to an Image pointer and compares it with the atlas address, so the
    // atlas must stay where it is.
    io.Fonts->SetTexID(ImGuiFrame::TextureId(atlas));
  }
  ~Context() { ImGui::DestroyContext(context); }
};

Context& TheContext() {
  // Built on first use, and the same object from then on.
  static Context c;
  return c;
}

Color ToColor(ImU32 c) {
  return Color::FromRgb8(uint8_t(c >> IM_COL32_R_SHIFT), uint8_t(c >> IM_COL32_G_SHIFT),
                         uint8_t(c >> IM_COL32_B_SHIFT), uint8_t(c >> IM_COL32_A_SHIFT));
}

Color Texel(const Image* image, float u, float v) {
  // White leaves a colour unchanged when multiplied, so untextured shapes keep their own.
  if (!image || image->width == 0 || image->height == 0) return Color::White();
  // u = 1 would give `width`, one past the last column, hence the clamp.
  const int x = std::clamp(int(u * float(image->width)), 0, image->width - 1);
  const int y = std::clamp(int(v * float(image->height)), 0, image->height - 1);
  const Rgba8 p = image->At(x, y);
  return Color::FromRgb8(p.r, p.g, p.b, p.a);
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A textured axis-aligned quad: one rectangle per run of equal texels in a row.
void TexelQuad(DrawList& list, const Image& image, ImVec2 p0, ImVec2 p1, ImVec2 uv0, ImVec2 uv1, Color tint,
               bool glyphs) {
  const float tw = float(image.width), th = float(image.height);
  // Rounding outward includes texels the quad covers only in part: 10.5 to 12.2 becomes columns 10
  // to 12, with 13 as the exclusive end. Min and max allow for mirrored coordinates.
  const int x0 = std::clamp(int(std::floor(std::min(uv0.x, uv1.x) * tw)), 0, image.width);
  const int x1 = std::clamp(int(std::ceil(std::max(uv0.x, uv1.x) * tw)), 0, image.width);
  const int y0 = std::clamp(int(std::floor(std::min(uv0.y, uv1.y) * th)), 0, image.height);
  const int y1 = std::clamp(int(std::ceil(std::max(uv0.y, uv1.y) * th)), 0, image.height);
  const float du = (uv1.x - uv0.x) * tw, dv = (uv1.y - uv0.y) * th;
  // Both spans are divisors in the mappings below.
  if (du == 0 || dv == 0) return;
  // Maps a texel edge linearly to the screen: if texels 10 to 20 span x 100 to 120, edge 15 lands
  // at 110.
  auto sx = [&](float texel) { return p0.x + (texel - uv0.x * tw) / du * (p1.x - p0.x); };
  auto sy = [&](float texel) { return p0.y + (texel - uv0.y * th) / dv * (p1.y - p0.y); };
  // Partly covered texels reach past the quad after the outward rounding; clamping trims them to
  // its edges.
  auto clampX = [&](float x) { return std::clamp(x, std::min(p0.x, p1.x), std::max(p0.x, p1.x)); };
  auto clampY = [&](float y) { return std::clamp(y, std::min(p0.y, p1.y), std::max(p0.y, p1.y)); };
  for (int ty = y0; ty < y1; ++ty) {
    const float top = clampY(sy(float(ty))), bottom = clampY(sy(float(ty + 1)));
    int run = x0;
    while (run < x1) {
      Rgba8 p = image.At(run, ty);
      // Only coverage counts for glyphs, and the tint supplies the colour. Alpha 100 becomes 0 and
      // is skipped below, while 200 becomes 255, so long runs compare equal.
      if (glyphs) p = {255, 255, 255, uint8_t(p.a >= 128 ? 255 : 0)};  // crisp text, few rectangles
      int end = run + 1;
      while (end < x1) {
        Rgba8 q = image.At(end, ty);
        if (glyphs) q = {255, 255, 255, uint8_t(q.a >= 128 ? 255 : 0)};
        if (!(q == p)) break;
        ++end;
      }
      if (p.a != 0) {
        const Color c = Mul(tint, Color::FromRgb8(p.r, p.g, p.b, p.a));
        // A little overlap: neighbouring cells' soft edges would show seams.
        constexpr float kOverlap = 0.6f;
        list.FillRect({clampX(sx(float(run))), std::min(top, bottom)},
                      {clampX(sx(float(end))) + kOverlap, std::max(top, bottom) + kOverlap}, c);
      }
      run = end;
    }
  }
}

// Recognises two triangles sharing a diagonal, with indices such as 8, 9, 10, 8, 10, 11, whose
// corners form an upright rectangle of one colour. Anything else takes the triangle path.
bool IsAxisQuad(const ImDrawVert* v, const ImDrawIdx* idx) {
  const ImDrawIdx a = idx[0];
  if (idx[1] != a + 1 || idx[2] != a + 2 || idx[3] != a || idx[4] != a + 2 || idx[5] != a + 3) return false;
  const ImDrawVert &q0 = v[a], &q1 = v[a + 1], &q2 = v[a + 2], &q3 = v[a + 3];
  return q0.pos.y == q1.pos.y && q1.pos.x == q2.pos.x && q2.pos.y == q3.pos.y && q3.pos.x == q0.pos.x &&
         q0.col == q1.col && q0.col == q2.col && q0.col == q3.col;
}

void Record(DrawList& list, const ImDrawData& data) {
  const Image& atlas = TheContext().atlas;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& cl = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : cl.CmdBuffer) {
      // A callback command carries a function to call instead of triangles.
      if (cmd.UserCallback) continue;
      const auto* image = static_cast<const Image*>(cmd.GetTexID());
      // The command's indices count from its own vertex offset, not from the start of the buffer.
      const ImDrawVert* v = cl.VtxBuffer.Data + cmd.VtxOffset;
      const ImDrawIdx* idx = cl.IdxBuffer.Data + cmd.IdxOffset;
      for (unsigned i = 0; i + 2 < cmd.ElemCount;) {
        if (i + 5 < cmd.ElemCount && IsAxisQuad(v, idx + i)) {
          const ImDrawVert &q0 = v[idx[i]], &q2 = v[idx[i] + 2];
          // Quads spanning less than one texel across are solid fills. They fall through and are
          // drawn as two triangles, which takes two passes of the loop.
          const bool textured = image && (q0.uv.x != q2.uv.x) &&
                                std::fabs(q2.uv.x - q0.uv.x) * float(image->width) >= 1;
          if (textured) {
            TexelQuad(list, *image, q0.pos, q2.pos, q0.uv, q2.uv, ToColor(q0.col), image == &atlas);
            i += 6;
            continue;
          }
        }
        const ImDrawVert &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        const Color ca = ToColor(a.col), cb = ToColor(b.col), cc = ToColor(c.col);
        const Color mean{(ca.r + cb.r + cc.r) / 3, (ca.g + cb.g + cc.g) / 3, (ca.b + cb.b + cc.b) / 3,
                         (ca.a + cb.a + cc.a) / 3};
        // One colour stands for the whole triangle: the mean of its corners times the texel at its
        // centre, so gradients across it are flattened.
        const Color color = Mul(mean, Texel(image, (a.uv.x + b.uv.x + c.uv.x) / 3, (a.uv.y + b.uv.y + c.uv.y) / 3));
        if (color.a > 0) {
          const Vec2 tri[3] = {{a.pos.x, a.pos.y}, {b.pos.x, b.pos.y}, {c.pos.x, c.pos.y}};
          list.FillPolygon(tri, color);
        }
        i += 3;
      }
    }
  }
}

}  // namespace

ImGuiFrame::ImGuiFrame(DrawList& list, float deltaSeconds) : list_(list) {
  // ImGui calls act on a global current context, so it is selected before any of them.
  ImGui::SetCurrentContext(TheContext().context);
  ImGuiIO& io = ImGui::GetIO();
  // At least one pixel each way, so an empty list still gives ImGui a usable display size.
  io.DisplaySize = ImVec2(float(std::max(1, list.Width())), float(std::max(1, list.Height())));
  // ImGui expects a positive time step; a zero or negative one is replaced by a sixtieth of a
  // second.
  io.DeltaTime = deltaSeconds > 0 ? deltaSeconds : 1.0f / 60;
  ImGui::NewFrame();
}

ImGuiFrame::~ImGuiFrame() {
  ImGui::Render();
  // The draw data stays valid only until the next NewFrame, so it is recorded at once.
  if (const ImDrawData* data = ImGui::GetDrawData()) Record(list_, *data);
}

}  // namespace eng
