#pragma once
// The claimable achievements. Until they are in, their list counts as loaded,
// so the home screen's curtain lifts at its first check.
class Achievements {
 public:
  static inline bool isLoadDone = true;
};
