#pragma once
// Builds the two settings panels' controls under a UI parent (a canvas or a
// panel of the home screen or the pause panel): a title, the four switches
// with their captions, the camera zoom slider and, on the home panel, the zoom
// preview. The screen that places a panel shows, hides and wires it.
namespace eng {
class GameObject;
}
class GameSettings;
class GameSettingsInGame;

/// The zoom slider's range (whole steps; the default distance is 9).
inline constexpr float kCameraZoomMin = 5;
inline constexpr float kCameraZoomMax = 10;

/// The home panel, its working copy already loaded from SettingsPrefs.
GameSettings* BuildGameSettingsPanel(eng::GameObject& parent);
GameSettingsInGame* BuildGameSettingsInGamePanel(eng::GameObject& parent);
