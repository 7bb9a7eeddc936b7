/*
 * Records when a store fails to save and draws a warning strip; Watch must come first, since
 * without its clock Draw can go only by unwritten changes.
 */
#include "apps/game/save_failure_notice.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/draw_list.h"
#include "engine/storage/key_value_store.h"

namespace {
constexpr double kShowSeconds = 8;
constexpr float kStripHeight = 36;
constexpr float kTextSize = 18;
}  // namespace

void SaveFailureNotice::Watch(eng::KeyValueStore& store, const double* clock) {
  clock_ = clock;
  store.SetFailureListener([this](const std::string& message) {
    std::fprintf(stderr, "saved game: %s\n", message.c_str());
    if (clock_) lastFailure_ = *clock_;
  });
}

void SaveFailureNotice::Draw(eng::DrawList& list, const eng::KeyValueStore& store) const {
  // A failure at 100 s keeps the strip up until 108 s. The far negative start of lastFailure_
  // keeps this false until the first failure.
  const bool recent = clock_ && *clock_ - lastFailure_ < kShowSeconds;
  if (!recent && !store.HasUnwrittenChanges()) return;
  const float w = float(list.Width());
  list.FillRect({0, 0}, {w, kStripHeight}, eng::Color(0.55f, 0.08f, 0.08f, 0.92f));
  // The line fits a 4:3 window of 640 pixels too.
  const float size = std::min(kTextSize, w / 42);
  list.Text("Progress could not be saved (disk full?). It is kept and saved again later.",
            {w * 0.5f, kStripHeight * 0.5f}, size, eng::Color::White(), eng::TextAlign::Center,
            eng::TextVAlign::Middle);
}
