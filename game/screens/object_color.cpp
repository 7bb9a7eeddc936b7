/*
 * The theme colour is kept in the store as three integers, which these functions read and write
 * for the picker's receiver. Alpha is not stored, so a colour read back is opaque.
 */
#include "game/screens/object_color.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_image.h"
#include "game/state/stored_keys.h"

eng::Rgba8 StoredThemeColor(eng::World& w) {
  // This blue is only for a world without a store; a store that holds no colour gives 0 for each
  // channel, which is black.
  if (!w.HasStore()) return {0, 128, 255, 255};
  const auto& s = w.store();
  // The mask keeps the value within a byte: a stored 300 reads as 44.
  return {uint8_t(s.GetInt(stored_keys::ColorR, 0) & 0xFF), uint8_t(s.GetInt(stored_keys::ColorG, 0) & 0xFF),
          uint8_t(s.GetInt(stored_keys::ColorB, 0) & 0xFF), 255};
}

void StoreThemeColor(eng::World& w, eng::Rgba8 c) {
  auto& s = w.store();
  s.SetInt(stored_keys::ColorR, c.r);
  s.SetInt(stored_keys::ColorG, c.g);
  s.SetInt(stored_keys::ColorB, c.b);
  s.Save();
}

void ObjectColor::OnGetColor(ColorPicker& picker) {
  const eng::Rgba8 c = StoredThemeColor(world());
  if (auto* image = gameObject().GetComponent<eng::UIImage>()) image->color = eng::Color::FromRgb8(c.r, c.g, c.b);
  picker.NotifyColor(c);
}

void ObjectColor::OnSetColor(eng::Rgba8 color) {
  if (auto* image = gameObject().GetComponent<eng::UIImage>())
    image->color = eng::Color::FromRgb8(color.r, color.g, color.b, color.a);
  StoreThemeColor(world(), color);
  world().LoadScene("Home");
}
