#pragma once
// The decoration panel: the pickers of block shape, background colour,
// platform colour and music style with their previews and labels. Every pick
// is stored and flushed at once; the buttons follow the list bounds.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/content/decoration/decoration_lists.h"

namespace eng {
class UIButton;
class UIImage;
class UIText;
}  // namespace eng

class DecorateOption : public eng::Component {
 public:
  std::vector<eng::Ref<eng::UIImage>> Shapes;  ///< the three shape previews
  std::vector<decoration::BlockSprite> listShape;
  std::vector<std::uint32_t> listShape1, listShape2, listShape3;  ///< preview tints by background
  eng::Ref<eng::UIImage> BGColor;
  std::vector<std::uint32_t> listBG;
  eng::Ref<eng::UIImage> PlatformColor;
  std::vector<std::uint32_t> listPlatform;
  eng::Ref<eng::UIText> ShapeInfo, BGInfo, PlatformInfo, MusicText;
  eng::Ref<eng::UIButton> NextShapeBtn, PrevShapeBtn, NextBGBtn, PrevBGBtn, NextPlatformBtn, PrevPlatformBtn,
      NextMusicBtn, PrevMusicBtn;
  int _isMusic = 0;  ///< the music style when the panel was enabled

  void NextShape();
  void PrevShape();
  void NextBGColor();
  void PrevBGColor();
  void NextPlatformColor();
  void PrevPlatformColor();
  void NextMusic();
  void PrevMusic();
  /// Animation event of the closing panel: plays the new music style, if any.
  void ACheckMusic();

  /// Throws std::logic_error when a tint list is shorter than the background list.
  void CheckLists() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  bool HandleMessage(const std::string& name) override;

 private:
  int Get(std::string_view key) const;
  /// The entry a stored index shows: itself within the list, else entry 0
  /// (a stored index beyond the list shows its first entry).
  int Shown(std::string_view key, int count) const;
  /// One step of a list picker: false when already at the bound.
  bool Step(std::string_view key, int delta, int count);
  void RefreshShapes();
  void RefreshBG();
  void RefreshPlatform();
  void RefreshLabels();
  eng::Sequence RefreshAtEndOfFrame();
};
