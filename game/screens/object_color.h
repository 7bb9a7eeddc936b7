#pragma once
// The home screen's receiver of the theme colour picker: its image shows the
// theme colour; a new colour is stored (and flushed) and the home screen
// reloads so every tinted object reads it again.
#include "engine/core/component.h"
#include "game/screens/color_picker.h"

class ObjectColor : public eng::Component, public ColorReceiver {
 public:
  void OnGetColor(ColorPicker& picker) override;
  void OnSetColor(eng::Rgba8 color) override;
};

/// The stored theme colour: each channel's low byte, opaque.
eng::Rgba8 StoredThemeColor(eng::World& world);
/// Stores the theme colour's bytes and flushes the store.
void StoreThemeColor(eng::World& world, eng::Rgba8 color);
