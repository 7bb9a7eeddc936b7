#pragma once
// The level's backdrop and decoration: one of three backgrounds drawn from
// shapes (chosen at random each scene), a cloud band that follows the
// camera, a campfire in one of them, and the firework of a new record.
namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

/// The backgrounds behind every map; `camera` is the level's camera object.
/// In the editor scene (`isCustomize`) they show only once a level plays.
void BuildLevelBackdrop(eng::World& world, eng::GameObject& camera, bool isCustomize);

/// The firework over the view, set off when the new-record banner has popped
/// in (`recordBanner` is the object of the banner's animator).
void BuildRecordFirework(eng::World& world, eng::GameObject& camera, eng::GameObject& recordBanner);

}  // namespace content
