#pragma once
// A world that talks to our own web services, run on a free loopback port
// for the test, with TimeManager and RedeemCodeManager pointed at them.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/progression/redeem_code_manager.h"
#include "game/progression/time_manager.h"
#include "game/state/coin_manager.h"
#include "web_services_on_loopback.h"

struct WebServicesWorld : ::testing::Test {
  std::optional<WebServicesOnLoopback> services;
  std::unique_ptr<eng::World> world;

  void SetUp() override {
    web::Settings settings;
    settings.code = "ABC";
    settings.bonus = "500";
    services.emplace(settings);
    NewWorld();
  }
  void TearDown() override {
    world.reset();
    services.reset();
  }

  /// A fresh run: a new world over a fresh in-memory store unless one is given.
  void NewWorld(std::unique_ptr<eng::KeyValueStore> store = nullptr) {
    world.reset();
    CoinManager::coin = 0;
    world = std::make_unique<eng::World>();
    world->SetStore(store ? std::move(store) : eng::KeyValueStore::OpenInMemory().store);
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) world->Frame(1 / 64.0f);
  }
  TimeManager& StartTimeManager() {
    auto* t = world->CreateObject("TimeManager")->AddComponent<TimeManager>();
    Frames(2);  // the probe, then the fetch
    return *t;
  }
  RedeemCodeManager& StartRedeemCodeManager() {
    auto* r = world->CreateObject("RedeemCodeManager")->AddComponent<RedeemCodeManager>();
    Frames(2);
    return *r;
  }

  std::string Control(const std::string& pathAndQuery) { return services->Control(pathAndQuery); }
  /// Makes `path` answer `body` with `status`.
  void Answer(const std::string& path, const std::string& body, int status = 200) {
    Control("/control/fault?path=" + httplib::detail::encode_query_param(path) + "&status=" + std::to_string(status) +
            "&body=" + httplib::detail::encode_query_param(body));
  }
  /// The paths requested so far, in order.
  std::vector<std::string> RequestLog() {
    httplib::Client client("127.0.0.1", services->port());
    auto r = client.Get("/control/log");
    std::vector<std::string> out;
    if (!r) return out;
    for (auto& e : nlohmann::json::parse(r->body)) out.push_back(e["path"]);
    return out;
  }
};
