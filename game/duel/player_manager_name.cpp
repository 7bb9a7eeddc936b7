#include "game/duel/player_manager_name.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/net_view.h"
#include "game/duel/player_ui_name.h"

eng::NetView* PlayerManagerName::view() const { return gameObject().GetComponent<eng::NetView>(); }

void PlayerManagerName::OnStart() {
  // The match camera already follows the local ragdoll (the driver adds it as
  // a target), so there is no follow component to start here.
  if (playerUINamePrefab.empty()) {
    std::fprintf(stderr, "warning: %s has no name tag template\n", gameObject().name.c_str());
    return;
  }
  eng::GameObject* tag = world().Instantiate(playerUINamePrefab);
  auto* ui = tag ? tag->GetComponent<PlayerUIName>() : nullptr;
  if (!ui) {
    std::fprintf(stderr, "warning: the name tag template \"%s\" makes no tag\n", playerUINamePrefab.c_str());
    if (tag) world().Destroy(tag);
    return;
  }
  ui->SetTarget(this);
}
