#pragma once
// The home screen's panels and messages. Until the home screen is in, a
// placeholder: it starts the loading curtain when home is created.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class LoadingScripts;

class HomeScripts : public eng::Component {
 public:
  /// A home panel has taken the back key.
  static inline bool isClickBackKey = false;
  eng::Ref<LoadingScripts> loadingScripts;

  void OnCreate() override;
};
