/*
 * Fits one body part to the stored character when it starts. The tint and bone renderers are taken
 * from the first two children, so their order in the template matters. Position and outlines
 * change for the costume characters, and the extra collider has its own test below.
 */
#include "game/play/ragdoll/new_skin.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/shape_renderer.h"
#include "game/content/characters/character_table.h"
#include "game/state/character_number.h"

namespace {

using content::kAstronaut;
using content::kFirstCostumeCharacter;
using content::kKnight;

// Copies shape and size but not colour, and leaves the renderer alone when the list is empty.
void ShowVariant(eng::ShapeRenderer* r, const std::vector<PartSprite>& variants, int character) {
  if (!r || variants.empty()) return;
  const PartSprite& s = variants[NewSkin::VariantIndex(character, variants.size())];
  r->shape = s.shape;
  r->size = s.size;
}

}  // namespace

// Gives 0 for an empty list too, so the caller must check for that before indexing.
size_t NewSkin::VariantIndex(int character, size_t count) { return count > 1 && character == kKnight ? 1 : 0; }

void NewSkin::OnStart() {
  characterIndex = StoredCharacterNumber(world().store());
  if (auto* child = gameObject().GetChild(0)) status = child->GetComponent<eng::ShapeRenderer>();
  if (auto* child = gameObject().GetChild(1)) hit = child->GetComponent<eng::ShapeRenderer>();
  // `adjusted_` keeps a second start from applying the costume again.
  if ((characterIndex >= kFirstCostumeCharacter || characterIndex == 0) && !adjusted_) {
    adjusted_ = true;
    if (pos.x != 0 || pos.y != 0) gameObject().localPosition = pos;
    ShowVariant(hit.Get(), hitVariant, characterIndex);
    ShowVariant(status.Get(), statusVariant, characterIndex);
  }
  if (needCollider && (characterIndex == kKnight || characterIndex == kAstronaut)) {
    auto* capsule = gameObject().AddComponent<eng::CapsuleCollider2D>(size, direction2D, offset);
    capsule->SetFriction(physicsMaterial2D.friction);
    capsule->SetBounciness(physicsMaterial2D.bounciness);
  }
}
