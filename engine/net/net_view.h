#pragma once
// The networked side of an object: its view id (the same on every phone),
// its owner, and the remote calls and transform states addressed to it.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/net/rooms_protocol.h"

namespace eng {

class RoomsClient;

class NetView : public Component {
 public:
  uint32_t viewId = 0;
  int32_t ownerActor = 0;
  rooms::Scope scope = rooms::Scope::Player;

  /// True on the phone of the player that owns the object.
  bool IsMine() const;
  /// Runs the call here at once and on every other copy of this object.
  void CallRpc(const std::string& name);
  void SendState(const std::vector<rooms::BodyState>& bodies);

  /// A call arrived (or was run here by CallRpc): sender actor and name.
  Event<int32_t, const std::string&> rpcCalled;
  Event<const rooms::StateRelayed&> stateReceived;

 private:
  RoomsClient* client() const;
};

}  // namespace eng
