// Screenshots: an image written to PNG and read back is the same image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"

namespace eng {
namespace {

// TEST_TMPDIR wins when it is set and not empty; otherwise the system's temporary folder is used.
std::filesystem::path TempDir() {
  const char* dir = std::getenv("TEST_TMPDIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

TEST(RenderPng, WrittenImageReadsBackIdentical) {
  // Anti-aliased edges over a translucent background exercise every channel.
  DrawList list(97, 61);
  list.clearColor = Color{0.2f, 0.4f, 0.6f, 0.3f};
  list.FillCircle({40, 30}, 22.5f, Color{1, 0.5f, 0.25f, 0.8f});
  list.Line({3, 5}, {90, 55}, 3.5f, Color{0, 1, 0, 1});
  Image image;
  SoftwareRenderer().Render(list, image);

  const std::string path = (TempDir() / "render_png_roundtrip.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(image, path, &error)) << error;
  Image back;
  ASSERT_TRUE(ReadPng(path, &back, &error)) << error;
  EXPECT_EQ(back.width, image.width);
  EXPECT_EQ(back.height, image.height);
  // PNG is lossless, so the pixels must match exactly, with no tolerance.
  EXPECT_EQ(back.pixels, image.pixels);
  std::filesystem::remove(path);
}

TEST(RenderPng, FailuresAreReportedNotHidden) {
  std::string error;
  Image image;
  EXPECT_FALSE(ReadPng((TempDir() / "no_such_image.png").string(), &image, &error));
  // The message has to name the file that could not be read.
  EXPECT_NE(error.find("no_such_image.png"), std::string::npos) << error;
  // A failed read leaves the empty image empty.
  EXPECT_EQ(image.width, 0);

  const std::string notPng = (TempDir() / "render_not_a_png.png").string();
  {
    FILE* f = std::fopen(notPng.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("plain text", f);
    // The file must be closed before it is read back, or the text could still sit in the stream's
    // buffer.
    std::fclose(f);
  }
  // Cleared so that a message found afterwards can only come from the next call, not from the
  // failure before it.
  error.clear();
  EXPECT_FALSE(ReadPng(notPng, &image, &error));
  EXPECT_FALSE(error.empty());
  std::filesystem::remove(notPng);

  error.clear();
  // WritePng does not create missing folders; it fails and says so.
  EXPECT_FALSE(WritePng(Image(4, 4), (TempDir() / "no_such_dir" / "x.png").string(), &error));
  EXPECT_FALSE(error.empty());
  // An image without pixels is refused even though the folder exists.
  EXPECT_FALSE(WritePng(Image(), (TempDir() / "empty.png").string(), &error));
}

}  // namespace
}  // namespace eng
