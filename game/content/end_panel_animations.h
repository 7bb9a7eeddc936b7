#pragma once
// The clips of the end-of-round panel: the panel itself, its title, the rate
// button and the new-record banner. All run in real time: the panel stops
// the clock once it has shown, and what follows must still move.
namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace content {

inline constexpr float kEndShowLength = 0.6f;
inline constexpr float kEndRecordCheckAt = 0.5f;  ///< ACheckNewRecord, then endShow at the clip's end
inline constexpr float kRecordBannerLength = 1.2f;

/// On the panel object: "show" pops `box` in (PlaySoundBtn, ACheckNewRecord,
/// endShow); "Off" shrinks it and ends with AAADisablethis. Bool "On" is
/// declared for the panel's controls.
eng::Animator* AddEndPanelAnimator(eng::GameObject& panel, eng::GameObject& box);

/// On the title text: "changnow" pulses it and raises AChangeTitles half-way;
/// "backnormal" returns to the still state.
eng::Animator* AddTitleAnimator(eng::GameObject& title);

/// On the rate button: "likestart" pops it in and raises Astartidle;
/// "likeidle" bobs it; "idlenope" holds it still.
eng::Animator* AddRateButtonAnimator(eng::GameObject& button);

/// The new-record banner: "beston" pops `banner` in and, when its clip ends,
/// the item of the round is still offered (ScoreManager::ShowGetItem);
/// "bestoff" hides it.
eng::Animator* AddRecordBannerAnimator(eng::GameObject& holder, eng::GameObject& banner);

}  // namespace content
