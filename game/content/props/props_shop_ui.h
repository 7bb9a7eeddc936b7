#pragma once
// The level's props: the layer the map's spot markers go in (and their
// template), the pools of placeable props, and the props shop panel.
namespace eng {
class Animator;
class GameObject;
class World;
}  // namespace eng
class PropsSelectManager;

namespace content {

/// The layer of spot markers, under every panel of `canvas`: build it before
/// them. Registers the marker template "PropMarker".
eng::GameObject* BuildPropsMarkers(eng::World& world, eng::GameObject& canvas);

/// The props' pools (three copies of each prop) under the props manager.
void BuildPropsPools(eng::World& world);

/// The shop panel on `canvas`; `done` is the preview's done button, which
/// steps aside while the shop shows.
PropsSelectManager* BuildPropsShop(eng::World& world, eng::GameObject& canvas, eng::Animator* done);

}  // namespace content
