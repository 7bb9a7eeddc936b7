/*
 * Draws the simulated ads' state over the game without deciding any of it. Build creates a
 * full-screen panel and a banner strip, both hidden, and keeps references to the parts that
 * change. OnUpdate then asks the simulated ads what is showing and sets visibility and texts from
 * the answer. The close button only passes the request on to the ads, so the panel goes away once
 * they stop reporting an ad.
 */
#include "game/services/simulated_ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/simulated_ads.h"
#include "engine/ui/ui.h"
#include "game/content/ui_kit.h"

using content::Anchor;

// The component is on the canvas root, and only the panel and the strip are switched off, so the
// root stays active while no ad shows. Its sorting order of 1000 also puts an ad above the game
// services overlay at 990.
SimulatedAdOverlay* SimulatedAdOverlay::Build(eng::World& world, eng::GameObject& parent) {
  eng::GameObject* root = world.CreateObject("SimulatedAdCanvas", &parent);
  root->layer = 5;  // "UI"
  auto* canvas = root->AddComponent<eng::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  canvas->matchWidthOrHeight = 0.5f;
  auto* overlay = root->AddComponent<SimulatedAdOverlay>();

  // The backdrop takes every pointer, so nothing under the ad can be pressed.
  eng::UIImage* back = content::MakeImage(world, root, "SimulatedAdPanel", Anchor::Stretch(), {0, 0}, {0, 0},
                                          eng::Color(0.05f, 0.05f, 0.08f, 0.96f));
  eng::GameObject* panel = &back->gameObject();
  eng::UIImage* card = content::MakeImage(world, panel, "SimulatedAdCard", Anchor::At(0.5f, 0.5f), {0, 40},
                                          {1100, 560}, content::palette::kBlue);
  card->shape = eng::ImageShape::RoundedRectangle;
  card->cornerRadius = 60;
  overlay->title = content::MakeLabel(world, &card->gameObject(), "SimulatedAdTitle", Anchor::At(0.5f, 0.5f),
                                      {0, 140}, {1000, 140}, "", 84);
  content::MakeLabel(world, &card->gameObject(), "SimulatedAdNote", Anchor::At(0.5f, 0.5f), {0, 10}, {1000, 80},
                     "Simulated ad: no network, no tracking", 44, eng::Color(1, 1, 1, 0.8f));
  overlay->countdown = content::MakeLabel(world, &card->gameObject(), "SimulatedAdCountdown",
                                          Anchor::At(0.5f, 0.5f), {0, -140}, {1000, 110}, "", 70,
                                          content::palette::kGold);
  eng::UIButton* close = content::MakeButton(world, panel, "btnCloseAd", Anchor::At(1, 1), {-130, -90},
                                             {200, 110}, "Close", content::palette::kRed, 44);
  // Looks the simulated ads up at the moment of the press, and does nothing when there are none.
  close->onClick.Subscribe(
      [overlay] {
        if (auto* ads = eng::PlatformServices::Of(overlay->world()).simulatedAds()) ads->CloseEarly();
      },
      overlay);
  overlay->fullScreen = panel;

  // The strip hangs from the root, not from the full-screen panel, so a banner can show while that
  // panel is hidden.
  eng::UIImage* strip = content::MakeImage(world, root, "SimulatedBanner", Anchor::At(0.5f, 1), {0, -55},
                                           {720, 110}, eng::Color(0.96f, 0.96f, 0.92f, 1));
  strip->raycastTarget = false;  // a banner covers the top but must not swallow taps meant for the game
  overlay->bannerText = content::MakeLabel(world, &strip->gameObject(), "SimulatedBannerText", Anchor::Stretch(),
                                           {0, 0}, {0, 0}, "", 40, eng::Color(0.2f, 0.2f, 0.2f, 1));
  overlay->banner = &strip->gameObject();

  panel->SetActive(false);
  overlay->banner->SetActive(false);
  return overlay;
}

void SimulatedAdOverlay::OnUpdate() {
  eng::SimulatedAds* ads = eng::PlatformServices::Of(world()).simulatedAds();
  // Without simulated ads both values stay empty, which hides the panel and the strip through the
  // same path as an ad that has ended.
  auto onScreen = ads ? ads->FullScreenAd() : std::nullopt;
  auto bannerView = ads ? ads->VisibleBanner() : std::nullopt;

  if (eng::GameObject* panel = fullScreen.Get()) {
    // Switches only on a change, since this runs every frame; the texts below are rewritten each
    // time because the countdown moves.
    if (panel->activeSelf() != onScreen.has_value()) panel->SetActive(onScreen.has_value());
    if (onScreen) {
      bool rewarded = onScreen->kind == eng::SimulatedAds::Kind::Rewarded;
      if (auto* t = title.Get()) t->text = rewarded ? "Rewarded ad" : "App-open ad";
      // Rounds up so that the count does not reach 0 while time remains: 4.2 seconds left reads
      // "Reward in 5 s", and 0.3 still reads 1.
      int left = int(std::ceil(onScreen->secondsLeft));
      if (auto* t = countdown.Get())
        t->text = (rewarded ? "Reward in " : "Closes in ") + std::to_string(left) + " s";
    }
  }
  if (eng::GameObject* strip = banner.Get()) {
    if (strip->activeSelf() != bannerView.has_value()) strip->SetActive(bannerView.has_value());
    if (bannerView)
      if (auto* t = bannerText.Get()) t->text = "Banner ad " + std::to_string(bannerView->width) + "x" +
                                                std::to_string(bannerView->height) + " (simulated)";
  }
}
