#pragma once
// Game-wide flags: which kind of round runs, whether a try is in flight or
// paused, the chosen map and the pending item-offer rewards. Owners set and
// clear single fields; nothing resets the whole record.

struct BadLogic {
  static inline float powerEject = 4000.0f;
  static inline int nameMap = 0;
  static inline bool playing = false;
  static inline bool pause = false;
  static inline bool isWatchVideoDiamond1 = false;
  static inline bool isWatchVideoDiamond2 = false;
  static inline bool isWatchVideoDiamond3 = false;
  static inline bool isWatchVideoDiscount = false;
  static inline bool isWatchVideoFreeOpen = false;
  static inline bool isWatchForPlayCustom = false;
  static inline bool isUsedUnlockMap = false;
  static inline bool isHaveRocket = false;
  static inline bool isHaveCanon = false;
  static inline bool isPlayCustomize = false;
  static inline bool isEditCustom = false;
  static inline bool FinishDraw = false;
};
