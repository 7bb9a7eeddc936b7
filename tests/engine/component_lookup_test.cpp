// GetComponent and its kin keep their answers per object: every answer must
// follow components being added and removed, for a class and its bases.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

class Base : public eng::Component {};
class Derived : public Base {};
class Other : public eng::Component {};

std::vector<eng::Component*> AllBases(const eng::GameObject& o) {
  std::vector<eng::Component*> out;
  o.ForEachComponent<Base>([&out](Base* b) { out.push_back(b); });
  return out;
}

TEST(ComponentLookup, AnswersFollowAddsAndRemovals) {
  eng::World w;
  eng::GameObject* o = w.CreateObject("o");
  // Asked before anything is there: the empty answers must not stick.
  EXPECT_EQ(o->GetComponent<Base>(), nullptr);
  EXPECT_TRUE(o->GetComponents<Base>().empty());

  auto* other = o->AddComponent<Other>();
  auto* derived = o->AddComponent<Derived>();
  EXPECT_EQ(o->GetComponent<Derived>(), derived);
  EXPECT_EQ(o->GetComponent<Base>(), derived);  // found through its base
  EXPECT_EQ(o->GetComponent<Other>(), other);

  auto* base = o->AddComponent<Base>();
  EXPECT_EQ(o->GetComponent<Base>(), derived);  // still the first in order
  EXPECT_EQ(o->GetComponents<Base>(), (std::vector<Base*>{derived, base}));
  EXPECT_EQ(AllBases(*o), (std::vector<eng::Component*>{derived, base}));
  EXPECT_EQ(o->GetComponents<Derived>(), (std::vector<Derived*>{derived}));

  o->DestroyComponent(derived);
  w.Frame(1 / 64.0f);
  EXPECT_EQ(o->GetComponent<Derived>(), nullptr);
  EXPECT_EQ(o->GetComponent<Base>(), base);
  EXPECT_EQ(AllBases(*o), (std::vector<eng::Component*>{base}));

  o->DestroyComponent(base);
  w.Frame(1 / 64.0f);
  EXPECT_EQ(o->GetComponent<Base>(), nullptr);
  EXPECT_TRUE(AllBases(*o).empty());
  EXPECT_EQ(o->GetComponent<Other>(), other);
}

TEST(ComponentLookup, AVisitorMayAddComponentsAndAskForOthers) {
  eng::World w;
  eng::GameObject* o = w.CreateObject("o");
  o->AddComponent<Base>();
  o->AddComponent<Base>();
  int visits = 0;
  o->ForEachComponent<Base>([&](Base*) {
    ++visits;
    EXPECT_EQ(o->GetComponent<Other>() != nullptr, visits > 1);
    if (visits == 1) o->AddComponent<Other>();
  });
  EXPECT_EQ(visits, 2);
  EXPECT_NE(o->GetComponent<Other>(), nullptr);
}

}  // namespace
