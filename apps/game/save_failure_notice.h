#pragma once
// Tells the player in the window when the saved game cannot be written (a
// full disk, a file that refuses writes): a strip across the top of the
// screen while the store is behind, and for a while after each failure. The
// progress stays in memory and is written by the next save that succeeds.
#include <string>

namespace eng {
class DrawList;
class KeyValueStore;
}  // namespace eng

class SaveFailureNotice {
 public:
  /// Logs every failure of `store` and remembers when it happened.
  void Watch(eng::KeyValueStore& store, const double* clock);
  /// Adds the strip to this frame's draw list when there is something to say.
  void Draw(eng::DrawList& list, const eng::KeyValueStore& store) const;

 private:
  const double* clock_ = nullptr;
  double lastFailure_ = -1e9;
};
