#pragma once
// One Dear ImGui frame recorded into the engine's draw list, so immediate-mode
// panels show in the window and in headless screenshots alike.
//
//   eng::ImGuiFrame frame(list, dt);   // begins the frame
//   ImGui::GetForegroundDrawList()->AddImage(eng::ImGuiFrame::TextureId(image), p0, p1);
//   // the destructor ends it and records what it drew
//
// Plain shapes become filled polygons; textured quads (images, glyphs) become
// one rectangle per run of equal texels, so keep textures small. Coordinates
// are screen pixels, y down. One frame at a time, main thread only.
#include "engine/render/image.h"

namespace eng {

class DrawList;

class ImGuiFrame {
 public:
  ImGuiFrame(DrawList& list, float deltaSeconds);
  ~ImGuiFrame();
  ImGuiFrame(const ImGuiFrame&) = delete;
  ImGuiFrame& operator=(const ImGuiFrame&) = delete;

  /// The id ImGui draws `image` by; the image must outlive the frame.
  static void* TextureId(const Image& image) { return const_cast<Image*>(&image); }

 private:
  DrawList& list_;
};

}  // namespace eng
