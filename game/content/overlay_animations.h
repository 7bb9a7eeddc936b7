#pragma once
// The black transition overlays, the level's loading overlay and the home
// screen's loading curtain. Each fades a full-screen image; the cover clips
// end with the event that loads the next scene, and every one of them runs
// in real time (a level may be left at time scale 0, and home runs slowed).
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Animator;
class GameObject;
class UIImage;
}  // namespace eng

namespace content {

inline constexpr float kCoverLength = 0.4f;
inline constexpr float kUncoverLength = 0.5f;

/// A cover: the trigger and the event its clip ends with ("" for none).
struct OverlayCover {
  std::string trigger;
  std::string endEvent;
};

/// An overlay with the given covers, between the states "Clear" and "Covered".
eng::Animator* AddCoverOverlayAnimator(eng::GameObject& holder, eng::UIImage& black,
                                       const std::vector<OverlayCover>& covers);
/// The home overlay: "On" → ALoadingMain, "Custom" → ALoadingMainCustom,
/// "Play" → cover only.
eng::Animator* AddHomeOverlayAnimator(eng::GameObject& holder, eng::UIImage& black);
/// The home screen's duel overlay: "On" → ALoadingLobby.
eng::Animator* AddDuelOverlayAnimator(eng::GameObject& holder, eng::UIImage& black);

/// The level overlay: "On" covers and ends with ALoadingHome; "Finish" dims
/// the level behind the end panel (`dim`); "Off" uncovers.
eng::Animator* AddLevelOverlayAnimator(eng::GameObject& holder, eng::UIImage& black, eng::UIImage& dim);

/// The level's loading overlay, black when the level starts: "On" uncovers,
/// raising APlaySound at its start and ALoadingEnd at its end, and the
/// overlay then switches itself off (AADisactivegame).
eng::Animator* AddLoadingOverlayAnimator(eng::GameObject& holder, eng::UIImage& black);

/// The home curtain, shown when home starts: "loadingpickoff" waits in a
/// looping clip that raises ACheckCreatDone every cycle; "Off" lifts it and
/// ends with LoadingDone; "loadingpickon" brings it back and ends with AStopMusic.
/// The lift starts with "Hide" and the return with "Show" (its idle indicator).
eng::Animator* AddCurtainAnimator(eng::GameObject& holder, eng::UIImage& curtain);

/// A dark flash over the screen on "blackgo" (the item reveal and its undo).
eng::Animator* AddBlackFlashAnimator(eng::GameObject& holder, eng::UIImage& black);

}  // namespace content
