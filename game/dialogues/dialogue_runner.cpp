#include "game/dialogues/dialogue_runner.h"

#include <cstdio>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/screens/gui_manager.h"
#include "game/state/translate_phrase.h"
#include "game/state/stored_keys.h"

namespace {
constexpr const char* kItemNames[] = {"PURPLE DIAMOND", "BLUE DIAMOND", "RED DIAMOND", "COUPON", "TREASURE", "KEY"};
}

std::string OfferDialogue::Line() const {
  if (kind < 0 || kind >= int(std::size(kItemNames))) return {};
  return TranslatePhrase(kItemNames[kind]);
}

void OfferDialogue::Choose() {
  if (auto* gui = GUIManager::Instance.Get()) gui->RestartPanel();
  world().store().SetInt(stored_keys::isItem, 0);
}

void DialogueRunner::OnCreate() { Instance = this; }

void DialogueRunner::OnStart() {
  if (auto* panel = dialoguePanel.Get()) panel->SetActive(false);
  if (auto* b = choiceButton.Get()) b->onClick.Subscribe([this] { Finish(); }, this);
}

void DialogueRunner::StartNearestDialogue(eng::GameObject* from) {
  DialogueRunner* runner = Instance.Get();
  eng::World* world = from ? &from->world() : eng::World::Current();
  if (!runner || !world) return;
  OfferDialogue* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  eng::Vec2 origin = from ? from->position() : eng::Vec2{};
  for (OfferDialogue* offer : world->FindObjectsOfType<OfferDialogue>()) {
    float d = (offer->gameObject().position() - origin).Length();
    if (d < best) {
      best = d;
      nearest = offer;
    }
  }
  if (!nearest) return;
  if (nearest->running) {
    std::fprintf(stderr, "DialogueRunner: the dialogue on '%s' is already running\n", nearest->gameObject().name.c_str());
    return;
  }
  runner->Start(*nearest);
}

void DialogueRunner::Start(OfferDialogue& offer) {
  offer.running = true;
  current_ = &offer;
  if (auto* t = lineText.Get()) t->text = offer.Line();
  if (auto* panel = dialoguePanel.Get()) panel->SetActive(true);
}

void DialogueRunner::Finish() {
  if (auto* panel = dialoguePanel.Get()) panel->SetActive(false);
  OfferDialogue* offer = current_.Get();
  current_.Reset();
  if (!offer) return;
  offer->running = false;
  offer->Choose();
}
