#pragma once
// The lock of a shop item: with the bool "lockon" on it glows gold and pulses
// (the wallet can pay), off it rests grey.
namespace eng {
class Animator;
class UIImage;
}  // namespace eng

namespace content {

eng::Animator* AddLockAnimator(eng::UIImage& lock);

}  // namespace content
