/*
 * Steps through the stored choices of block shape, background, platform and music and previews
 * them in the panel. The key-value store holds each choice as an index: a button writes and saves
 * the new one, then the refresh methods read it back to repaint previews and labels. OnUpdate
 * works out from the same indices which buttons can be pressed. The playing track does not follow
 * the music buttons directly; it changes when ACheckMusic finds that the stored style differs from
 * the noted one.
 */
#include "game/screens/decorate_option.h"

#include <stdexcept>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/screen_sounds.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "game/state/stored_keys.h"

namespace {

void ShowSprite(eng::UIImage& image, decoration::BlockSprite sprite) {
  using decoration::BlockSprite;
  // Stone shares the rounded shape but has a corner radius of 8 where Rounded has 24.
  const bool rounded = sprite == BlockSprite::Rounded || sprite == BlockSprite::Stone;
  image.shape = rounded ? eng::ImageShape::RoundedRectangle : eng::ImageShape::Rectangle;
  image.cornerRadius = sprite == BlockSprite::Rounded ? 24 : 8;
  image.outlineWidth = sprite == BlockSprite::Brick ? 8 : (sprite == BlockSprite::Stone ? 5 : 2);
  image.outlineColor = sprite == BlockSprite::Brick ? eng::Color(0.35f, 0.18f, 0.12f, 1) : eng::Color(0, 0, 0, 0.5f);
}

void SetLabel(const eng::Ref<eng::UIText>& label, int index) {
  // Indices start at 0 and labels at 1.
  if (auto* t = label.Get()) t->text = std::to_string(index + 1);
}

void SetInteractable(const eng::Ref<eng::UIButton>& b, bool on) {
  if (auto* p = b.Get()) p->interactable = on;
}

}  // namespace

int DecorateOption::Get(std::string_view key) const { return world().store().GetInt(key, 0); }

int DecorateOption::Shown(std::string_view key, int count) const {
  // An index out of range is read as 0 and the store is left as it is: with 5 entries a stored 7
  // counts as 0, and the next step forward writes 1.
  const int index = Get(key);
  return index >= 0 && index < count ? index : 0;
}

void DecorateOption::CheckLists() const {
  // One background index also picks the tint of each of the three shape previews, so each tint
  // list must reach at least as far as the background list. Longer ones are accepted.
  const size_t n = listBG.size();
  if (listShape1.size() < n || listShape2.size() < n || listShape3.size() < n)
    throw std::logic_error("decoration: a shape tint list is shorter than the background list");
}

void DecorateOption::OnCreate() {
  CheckLists();
  StartSequence(RefreshAtEndOfFrame());
  RefreshLabels();
}

// Notes the style in force when the panel opens, which ACheckMusic later compares with the stored
// one.
void DecorateOption::OnEnable() { _isMusic = Get(stored_keys::MusicStyle); }

eng::Sequence DecorateOption::RefreshAtEndOfFrame() {
  // The previews are painted before the wait, not after it.
  RefreshShapes();
  RefreshBG();
  RefreshPlatform();
  co_await eng::EndOfFrame();
}

void DecorateOption::OnUpdate() {
  // The buttons step from the entry the player sees.
  const int shape = Shown(stored_keys::GetShapeDeco, int(listShape.size()));
  const int bg = Shown(stored_keys::GetBGColor, int(listBG.size()));
  const int platform = Shown(stored_keys::GetPlatformColor, int(listPlatform.size()));
  const int music = Shown(stored_keys::MusicStyle, decoration::kMusicStyles);
  // The sizes are cast to int before the subtraction: an empty list gives -1 and switches both of
  // its buttons off, where an unsigned size would wrap to a huge number.
  SetInteractable(NextShapeBtn, shape < int(listShape.size()) - 1);
  SetInteractable(PrevShapeBtn, shape > 0);
  SetInteractable(NextBGBtn, bg < int(listBG.size()) - 1);
  SetInteractable(PrevBGBtn, bg > 0);
  SetInteractable(NextPlatformBtn, platform < int(listPlatform.size()) - 1);
  SetInteractable(PrevPlatformBtn, platform > 0);
  SetInteractable(NextMusicBtn, music < decoration::kMusicStyles - 1);
  SetInteractable(PrevMusicBtn, music > 0);
}

bool DecorateOption::Step(std::string_view key, int delta, int count) {
  const int index = Shown(key, count);
  // With 4 entries a step forward from index 3 is refused, and an empty list refuses both
  // directions. A refused step plays no sound and writes nothing, and the false result tells the
  // caller to skip its refresh.
  if (delta > 0 && index >= count - 1) return false;
  if (delta < 0 && index <= 0) return false;
  StopLoopedEffect();
  PlayClick(3);
  world().store().SetInt(key, index + delta);
  // Saved at each step, so the choice does not wait for the panel to close.
  world().store().Save();
  return true;
}

void DecorateOption::NextShape() {
  // The comma joins both refreshes into one statement, so both depend on the step having
  // succeeded.
  if (Step(stored_keys::GetShapeDeco, +1, int(listShape.size()))) RefreshShapes(), RefreshLabels();
}
void DecorateOption::PrevShape() {
  if (Step(stored_keys::GetShapeDeco, -1, int(listShape.size()))) RefreshShapes(), RefreshLabels();
}
void DecorateOption::NextBGColor() {
  // The shapes are repainted too, because their tints follow the background index.
  if (Step(stored_keys::GetBGColor, +1, int(listBG.size()))) RefreshBG(), RefreshShapes(), RefreshLabels();
}
void DecorateOption::PrevBGColor() {
  if (Step(stored_keys::GetBGColor, -1, int(listBG.size()))) RefreshBG(), RefreshShapes(), RefreshLabels();
}
void DecorateOption::NextPlatformColor() {
  if (Step(stored_keys::GetPlatformColor, +1, int(listPlatform.size()))) RefreshPlatform(), RefreshLabels();
}
void DecorateOption::PrevPlatformColor() {
  if (Step(stored_keys::GetPlatformColor, -1, int(listPlatform.size()))) RefreshPlatform(), RefreshLabels();
}

// The music step has no bound of its own: its buttons keep the style in range.
void DecorateOption::NextMusic() {
  StopLoopedEffect();
  PlayClick(3);
  world().store().SetInt(stored_keys::MusicStyle, Shown(stored_keys::MusicStyle, decoration::kMusicStyles) + 1);
  world().store().Save();
  // Only the label changes here; the track keeps playing until ACheckMusic runs.
  RefreshLabels();
}
void DecorateOption::PrevMusic() {
  StopLoopedEffect();
  PlayClick(3);
  world().store().SetInt(stored_keys::MusicStyle, Shown(stored_keys::MusicStyle, decoration::kMusicStyles) - 1);
  world().store().Save();
  RefreshLabels();
}

void DecorateOption::RefreshShapes() {
  if (listShape.empty()) return;
  const decoration::BlockSprite sprite = decoration::EntryOr0(listShape, Get(stored_keys::GetShapeDeco));
  const int bg = Get(stored_keys::GetBGColor);
  const std::vector<std::uint32_t>* tints[] = {&listShape1, &listShape2, &listShape3};
  // There are three tint lists, so at most three previews are painted; a shorter list of previews
  // or an empty reference is fine.
  for (size_t i = 0; i < Shapes.size() && i < 3; ++i) {
    auto* image = Shapes[i].Get();
    if (!image) continue;
    ShowSprite(*image, sprite);
    // The sprite style is applied even when the tint list is empty; the image then keeps its
    // colour.
    if (!tints[i]->empty()) image->color = decoration::ToColor(decoration::EntryOr0(*tints[i], bg));
  }
}

void DecorateOption::RefreshBG() {
  if (auto* i = BGColor.Get(); i && !listBG.empty())
    i->color = decoration::ToColor(decoration::EntryOr0(listBG, Get(stored_keys::GetBGColor)));
}

void DecorateOption::RefreshPlatform() {
  if (auto* i = PlatformColor.Get(); i && !listPlatform.empty())
    i->color = decoration::ToColor(decoration::EntryOr0(listPlatform, Get(stored_keys::GetPlatformColor)));
}

void DecorateOption::RefreshLabels() {
  // Each label numbers the entry its preview shows.
  SetLabel(ShapeInfo, Shown(stored_keys::GetShapeDeco, int(listShape.size())));
  // Labels go through Shown, so with 5 backgrounds a stored 7 is labelled 1, not 8.
  SetLabel(BGInfo, Shown(stored_keys::GetBGColor, int(listBG.size())));
  SetLabel(PlatformInfo, Shown(stored_keys::GetPlatformColor, int(listPlatform.size())));
  SetLabel(MusicText, Shown(stored_keys::MusicStyle, decoration::kMusicStyles));
}

// Runs at once: the panel component is already switched off when its closing clip calls it.
void DecorateOption::ACheckMusic() {
  const int style = Get(stored_keys::MusicStyle);
  Music* player = Music::instance;
  eng::AudioSource* source = player ? player->musicAudioSource.Get() : nullptr;
  // An unchanged style leaves the track running without a restart. When the source is missing,
  // _isMusic keeps its old value, so a later call can still make the change.
  if (_isMusic == style || !source) return;
  source->Stop();
  source->loop = true;
  const size_t clip = decoration::EntryOr0(decoration::kMusicOfStyle, style);
  // When the player has no clip at that index, the previous clip stays and starts again.
  if (clip < player->music.size()) source->clip = player->music[clip];
  source->Play();
  // Recorded so that a second call with the same style does not restart the track.
  _isMusic = style;
}

bool DecorateOption::HandleMessage(const std::string& name) {
  // False tells the caller that the message was not handled here.
  if (name != "ACheckMusic") return false;
  ACheckMusic();
  return true;
}
