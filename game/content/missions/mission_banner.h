#pragma once
// The mission banner's look and clips, built on the place the launch menu
// leaves for it.
namespace eng {
class GameObject;
class World;
}  // namespace eng
class MissionManager;

namespace content {

/// Fills `holder` with the banner (mission text, progress, reward) and its
/// animator, and adds the wired MissionManager that drives them. The clips
/// scale an inner panel, so the holder's own scale stays free for the end
/// panel's item reveal. States: "Hidden", "Show", "Shown", "Hide",
/// "pressed", "ShowEnd", "ChangeMission", "Changing", "IsChange".
MissionManager* BuildMissionBanner(eng::World& world, eng::GameObject& holder);

}  // namespace content
