/*
 * An assigned textField wins; with neither label found, nothing is written.
 */
#include "game/state/text_localized_ui.h"

#include "engine/core/game_object.h"

void LocalizedLabel::OnStart() {
  if (!textField) textField = gameObject().GetComponent<eng::UIText>();
  if (textField) textField->text = localizedString.value();
}
