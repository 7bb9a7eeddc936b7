#pragma once
// The mission banner's look and clips, built on the place the launch menu
// leaves for it.
#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng
class MissionManager;

namespace content {

/// Where the banner stands on the canvas: an anchor point and the offset from it.
struct BannerPlace {
  eng::Vec2 anchor;
  eng::Vec2 position;
};

/// Fills `holder` with the banner (mission text, progress, reward) and its
/// animator, and adds the wired MissionManager that drives them. The clips
/// scale an inner panel, so the holder's own scale stays free for the end
/// panel's item reveal. States: "Hidden", "Show", "Shown", "Hide",
/// "pressed", "ShowEnd", "ChangeMission", "Changing", "IsChange". "show"
/// puts the holder where it was built; "showend" moves it to `endOfRound`,
/// clear of the end panel, until the next "show".
MissionManager* BuildMissionBanner(eng::World& world, eng::GameObject& holder, BannerPlace endOfRound);

}  // namespace content
