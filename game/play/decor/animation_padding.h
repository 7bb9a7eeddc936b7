#pragma once
// The bounce pads' animators, one class per pad tag. Each class's Instance is
// the first pad of its kind created; the ragdoll presses and releases that one,
// whichever pad of the kind it touched.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
}

class PaddingAnimationBase : public eng::Component {
 public:
  eng::Ref<eng::Animator> PaddingAnimator;
  /// The press.
  void PaddingOnAnimation();
  /// The release.
  void PaddingOnAnimation1();
};

class AnimationPadding : public PaddingAnimationBase {
 public:
  static inline eng::Ref<AnimationPadding> Instance;
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};
class AnimationPadding1 : public PaddingAnimationBase {
 public:
  static inline eng::Ref<AnimationPadding1> Instance;
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};
class AnimationPadding2 : public PaddingAnimationBase {
 public:
  static inline eng::Ref<AnimationPadding2> Instance;
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};
class AnimationPadding3 : public PaddingAnimationBase {
 public:
  static inline eng::Ref<AnimationPadding3> Instance;
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};

/// The pad of a trigger tag ("Padding", "Padding1" .. "Padding3"), or null.
PaddingAnimationBase* PadForTag(std::string_view tag);
