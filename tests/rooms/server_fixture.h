/*
 * Gives each test its own server with short timeouts and a captured log, and owns every raw client
 * the test opens. Server and clients share the test's thread, so messages move only while
 * PumpUntil runs, and a test alternates between sending and pumping until a condition holds.
 * Connect brings a client as far as Welcome, and InRoom builds on it to get one into a room.
 */
#pragma once
// A rooms server with test knobs on a free loopback port, its log in a
// temporary file, and raw clients to drive it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/rooms/raw_client.h"

class RoomsServerTest : public ::testing::Test {
 protected:
  void SetUp() override { StartServer(true); }

  /// (Re)starts the server; `adjust` changes its options first.
  void StartServer(bool knobs, const std::function<void(ServerOptions&)>& adjust = {}) {
    // Clients hold on to the server they were built with, so they go first. The server goes before
    // its log is closed, since it was given that same file.
    clients_.clear();
    server_.reset();
    if (log_) std::fclose(log_);
    ServerOptions o;
    o.port = 0;
    o.testKnobs = knobs;
    o.helloTimeoutMs = 300;
    o.peerTimeoutMs = 500;
    // The adjustment runs after the defaults and can override them, but the log is set afterwards
    // and replaces any log chosen there.
    if (adjust) adjust(o);
    log_ = std::tmpfile();
    o.log = log_;
    server_ = std::make_unique<RoomsServer>(o);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
  }
  void TearDown() override {
    clients_.clear();
    server_.reset();
    if (log_) std::fclose(log_);
    log_ = nullptr;
  }
  std::string Log() {
    std::fflush(log_);
    // Each call returns the whole log from its start. Reading on to the end of the file also
    // matters because C lets the server write to the same stream again after that without
    // repositioning.
    std::rewind(log_);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, log_)) text += buf;
    return text;
  }

  RawClient& Connect(const std::string& nick, bool hello = true) {
    // Clients live behind unique_ptr, so references handed out earlier stay valid when the vector
    // grows.
    clients_.push_back(std::make_unique<RawClient>(*server_, server_->Port()));
    RawClient& c = *clients_.back();
    EXPECT_TRUE(Pump([&] { return c.connected; }));
    if (hello) {
      c.Send(eng::rooms::Hello{eng::rooms::kProtocolVersion, "ragdoll-duel", "1", nick});
      EXPECT_TRUE(Pump([&] { return c.Count<eng::rooms::Welcome>() == 1; }));
    }
    return c;
  }
  std::vector<RawClient*> All() {
    std::vector<RawClient*> v;
    for (auto& c : clients_) v.push_back(c.get());
    return v;
  }
  bool Pump(const std::function<bool()>& done) { return PumpUntil(*server_, All(), done); }
  // Lets traffic settle, for checks that something did NOT arrive.
  void Settle() { PumpUntil(*server_, All(), [] { return false; }, 100); }

  RawClient& InRoom(const std::string& nick, const std::string& room, bool create) {
    RawClient& c = Connect(nick);
    if (create)
      c.Send(eng::rooms::CreateRoom{1, room, 2, true, true});
    else
      c.Send(eng::rooms::JoinRoom{1, room});
    EXPECT_TRUE(Pump([&] { return c.Count<eng::rooms::RoomJoined>() == 1; }));
    return c;
  }
  uint32_t Refusals() { return server_->Refusals(); }

  std::unique_ptr<RoomsServer> server_;
  std::vector<std::unique_ptr<RawClient>> clients_;
  FILE* log_ = nullptr;
};
