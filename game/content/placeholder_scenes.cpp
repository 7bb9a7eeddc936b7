#include "game/content/placeholder_scenes.h"

namespace content {

// Every scene has its own builder now; nothing stands in.
void RegisterPlaceholderScenes(eng::World&) {}

}  // namespace content
