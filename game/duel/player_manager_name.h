#pragma once
// The duel ragdoll's side of its name tag: just before its first frame it
// makes the tag from its template and points the tag at this ragdoll.
#include <string>

#include "engine/core/component.h"

namespace eng {
class NetView;
}

class PlayerManagerName : public eng::Component {
 public:
  /// The tag's template; empty: the ragdoll goes without a tag.
  std::string playerUINamePrefab;

  /// The networked view of the ragdoll this sits on (its owner names the tag).
  eng::NetView* view() const;

  void OnStart() override;
};
