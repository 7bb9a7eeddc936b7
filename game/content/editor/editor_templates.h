#pragma once
// The editor's object trees: the drawn block and the editing parts every
// palette item gets (outline, handles, overlap check).
#include <string_view>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

struct PaletteEntry;

/// Registers the block template (again is harmless).
void RegisterEditorTemplates(eng::World& world);
/// The palette entry of a template, or null.
const PaletteEntry* FindPaletteEntry(std::string_view templateName);
/// Gives a fresh copy of a palette template its editing parts; called while
/// the copy is configured, before its hooks.
void DressPaletteItem(eng::World& world, eng::GameObject& copy, const PaletteEntry& entry);

}  // namespace content
