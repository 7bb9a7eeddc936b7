#pragma once
// The home screen's theme colour picker, drawn with Dear ImGui: a small colour
// square in the top-left corner grows into a full-height square with an alpha
// strip when touched; releasing the touch applies the colour (it is stored and
// the home screen reloads), a touch outside cancels.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace eng {
class GameObject;
struct InputEvent;
}  // namespace eng
class ColorPicker;
class HomeScripts;

/// What a picker talks to: it supplies the colour in force and receives the new one.
class ColorReceiver {
 public:
  virtual ~ColorReceiver() = default;
  virtual void OnGetColor(ColorPicker& picker) = 0;
  virtual void OnSetColor(eng::Rgba8 color) = 0;
};

class ColorPicker : public eng::Renderer {
 public:
  enum class ESTATE { Hidden = 0, Showed = 1, Showing = 2, Hidding = 3 };

  static inline eng::Ref<ColorPicker> activeColorPicker;  ///< the picker that opened last
  static inline int isshow = 0;  ///< 1 once the geometry is set up

  eng::Image colorSpace;     ///< the colour square
  eng::Image alphaGradient;  ///< the alpha strip (its red channel)
  std::string Title = "Color Picker";
  ColorReceiver* receiver = nullptr;  ///< lives on an object of the same scene
  /// The receiver's handlers by name; the typed receiver above is what is called.
  std::string colorSetFunctionName = "OnSetNewColor";
  std::string colorGetFunctionName = "OnGetColor";
  eng::Rgba8 TempColor{255, 255, 255, 255};      ///< under the touch, shown in the swatch
  eng::Rgba8 SelectedColor{255, 255, 255, 255};  ///< in force when it opened; what applying sends
  eng::Ref<eng::GameObject> BlackArea;           ///< the shade behind the open picker
  eng::Ref<HomeScripts> _homeScript;
  eng::Ref<eng::GameObject> _loadingScript;  ///< the loading overlay
  ESTATE mState = ESTATE::Hidden;
  int sizeFull = 0, sizeHidden = 0;
  float animTime = 0.25f;
  float dt = 0;
  float sizeCurr = 0;
  eng::Vec2 startPos;
  float alphaGradientHeight = 16;
  eng::Color titleColor = eng::Color::White();  ///< the title in the theme colour, set from the store
  float titleSize = 20;
  /// The title, swatch and channel texts grow with screens taller than 720 pixels.
  float uiScale = 1;
  std::string txtR, txtG, txtB, txtA;
  float valR = 1, valG = 1, valB = 1, valA = 1;

  /// The receiver's colour: the swatch, the texts and the value copy follow it.
  void NotifyColor(eng::Rgba8 color);
  /// Sets the geometry from the screen height and marks `isshow`.
  void StartShowNOW();
  void ApplyColor();

  eng::RenderSpace space() const override { return eng::RenderSpace::Screen; }
  void Draw(eng::DrawList& list, const eng::ViewTransform& view) override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool InsideSquare(eng::Vec2 p) const;
  bool InsideStrip(eng::Vec2 p) const;
  bool InsidePicker(eng::Vec2 p) const { return InsideSquare(p) || InsideStrip(p); }
  bool InsideColumns(eng::Vec2 p) const;

 public:
  /// Where the title is drawn, in screen pixels (top-left origin).
  eng::Rect TitleRect() const;

 private:
  bool CoveredWhileClosed() const;
  void Handle(const eng::InputEvent& e, bool drag);
  void Pick(eng::Vec2 p);
  void ShowTexts(eng::Rgba8 color);
  void Animate(float unscaledDelta);
  eng::Sequence HideShadeLater();

  eng::Image swatch_{1, 1};  // the 1 × 1 swatch texture
  bool held_ = false;
};
