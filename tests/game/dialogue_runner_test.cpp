// The dialogue runner: typing time from whole microseconds per 16-bit unit,
// taps and the continue button, menus nested in options, the way back, the
// end, the refused second start, the nearest registered script and the
// submit key, all in real time with the game clock stopped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/dialogues/dialogue_runner.h"
#include "state_test_support.h"

namespace {

// A script whose chain the test writes; counts its runs and finishes.
class ScriptedChain final : public DialogueScript {
 public:
  // Called once for each Create, so every run of the script gets a freshly built chain.
  std::function<StepChain()> make;
  int starts = 0, finishes = 0;
  void OnStart() override { ++starts; }
  StepChain Create() override { return make(); }
  void OnFinish() override { ++finishes; }
};

struct DialogueRunnerTest : ::testing::Test {
  // Three of these frames make up the 0.03 s that one typed unit takes, so the expected times fall
  // on frame boundaries.
  float dt = 0.01f;
  std::unique_ptr<eng::World> world;
  DialogueRunner* runner = nullptr;
  std::vector<std::string> actions;

  void SetUp() override {
    world.reset();  // a table test sets up again: the old world goes first
    world = state_test::MakeWorld(state_test::MemoryStore());
    actions.clear();
    // The runner builds its option buttons from this template by name. The label text sits on a
    // child object, not on the button itself.
    world->RegisterTemplate("Option", [](eng::GameObject& root) {
      root.AddComponent<eng::UIRect>();
      root.AddComponent<eng::UIButton>();
      root.world().CreateObject("Label", &root)->AddComponent<eng::UIText>();
    });
    auto* panel = world->CreateObject("Panel");
    auto* line = world->CreateObject("Line", panel);
    line->AddComponent<eng::UIText>();
    auto* cont = world->CreateObject("Continue", panel);
    auto* options = world->CreateObject("Options", panel);
    runner = world->CreateObject("Runner")->AddComponent<DialogueRunner>();
    runner->dialoguePanel = panel;
    runner->lineText = line->GetComponent<eng::UIText>();
    runner->lineButton = line->AddComponent<eng::UIButton>();
    runner->continueButton = cont->AddComponent<eng::UIButton>();
    runner->optionsPanel = options;
    runner->optionTemplate = "Option";
    world->time.timeScale = 0;  // the end panel has stopped the clock
    Frame();
  }

  // Places a speaker and returns a raw pointer to its script for the counters. The speaker takes
  // ownership, so the pointer is good only while that world lives; it is taken before the move,
  // which empties the unique_ptr.
  ScriptedChain* Speaker(const std::string& name, eng::Vec2 at, std::function<StepChain()> make) {
    auto* o = world->CreateObject(name);
    o->localPosition = at;
    auto script = std::make_unique<ScriptedChain>();
    ScriptedChain* s = script.get();
    s->make = std::move(make);
    o->AddComponent<DialogueSpeaker>()->SetScript(std::move(script));
    Frame();
    return s;
  }
  // Records the name when the step runs, not when the chain is built, so the list shows which
  // branches really ran and in what order. The name is captured by value because the step outlives
  // this call.
  DialogueStep Act(const std::string& name) {
    return RunAction(name, [this, name] { actions.push_back(name); });
  }
  void Frame() { world->Frame(dt); }
  void Seconds(double s) {
    // The float 0.01 lies slightly below 0.01, so fifty frames add up to just under 0.5 s. Without
    // the small slack the loop would run a 51st frame and the checks made 0.01 s apart would slip.
    double until = world->time.unscaledTime + s - 1e-7;
    while (world->time.unscaledTime < until) Frame();
  }
  void Start() { DialogueRunner::StartNearestDialogue(nullptr); }
  // Finds an option by the name the runner gives it, counted from 0. It gives null when no such
  // button exists, and the tests click the result unchecked, so a menu must be up when they ask.
  eng::UIButton* Option(size_t i) {
    for (auto* b : world->FindObjectsOfType<eng::UIButton>())
      if (b->gameObject().name == "DialogueOption" + std::to_string(i)) return b;
    return nullptr;
  }
  bool MenuShown() const { return runner->step() == "OptionMenu"; }
  // Down and up go in before the same frame, so the key is not left held and the next Submit
  // counts as a new press.
  void Submit() {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::KeyDown;
    e.key = eng::Key::Enter;
    world->input.Push(e);
    e.kind = eng::InputEvent::Kind::KeyUp;
    world->input.Push(e);
    Frame();
  }
};

// 62 units, markup included: "<color=#FFCE00>" (15) + 40 letters + "</color>" (8)... less one.
const std::string kLine62 = "<color=#FFCE00>" + std::string(39, 'A') + "</color>";

TEST_F(DialogueRunnerTest, ALineTypesOnePausePerUnitMarkupIncludedThenWaitsItsPause) {
  ASSERT_EQ(Utf16Units(kLine62), 62);
  Speaker("Offer", {}, [] { return StepChain{ShowPanel(), TypeLine(0.3f, kLine62), OptionMenu({MenuOption("A", {})})}; });
  Start();
  // No frame has passed since Start: the chain has already run through ShowPanel into TypeLine
  // inside that call, with the text set and no letter visible.
  EXPECT_TRUE(runner->dialoguePanel->activeSelf());
  EXPECT_EQ(runner->rawText(), kLine62);
  EXPECT_EQ(runner->visibleCount(), 0);
  EXPECT_EQ(runner->focused(), "Line");
  Seconds(0.5);
  // 0.5 / 0.03 is 16.67, and only whole units count, so 16.
  EXPECT_EQ(runner->visibleCount(), 16);  // one character per 0.03 s
  Seconds(1.0);
  // After 1.5 s the time covers 50 units, but only 39 of the 62 are letters; the count stops there
  // while the step runs on to 1.86 s.
  EXPECT_EQ(runner->visibleCount(), 39);  // every letter out, the markup's time still running
  EXPECT_EQ(runner->step(), "TypeLine");
  // Typing takes 62 x 0.03 = 1.86 s and the pause adds 0.3 s, so the menu is due at 2.16 s: not
  // yet at 2.15, there one frame later.
  Seconds(2.15 - 1.5);
  EXPECT_FALSE(MenuShown());
  Seconds(0.01);
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(runner->optionLabels(), std::vector<std::string>{"A"});
  EXPECT_EQ(runner->focused(), "DialogueOption0");
}

TEST_F(DialogueRunnerTest, TapsOnTheLineCutTypingShortButNeverThePauseAfterIt) {
  struct Case {
    const char* name;
    double tapAt;
    bool waitForContinue;
    // The -1 in the continue row is never read, because that branch is chosen first.
    double menuAt;  // seconds after the start; 0: at the tap
  };
  // A tap at 0.5 s ends the line at once, and its pause with it. A tap at 2.0 s comes after the
  // typing ended at 1.86 s and moves nothing: the menu still comes at 2.16 s.
  const Case cases[] = {
      {"tap while typing", 0.5, false, 0},
      {"tap after typing", 2.0, false, 2.16},
      {"tap while typing, continue", 0.5, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already called this once; calling it again gives each row a new world, so
    // no dialogue is left running from the row before.
    SetUp();
    Speaker("Offer", {}, [&] {
      return StepChain{ShowPanel(), TypeLine(0.3f, kLine62, c.waitForContinue), OptionMenu({MenuOption("A", {})})};
    });
    Start();
    Seconds(c.tapAt);
    // Clicks only while the line button takes presses, as a real tap would.
    if (runner->lineButton->interactable) runner->lineButton->Click();
    if (c.waitForContinue) {
      EXPECT_EQ(runner->visibleCount(), 39);
      EXPECT_TRUE(runner->continueShown());
      EXPECT_EQ(runner->focused(), "Continue");
      // Ten times the 0.3 s pause, so a menu that came by itself would have shown.
      Seconds(3);
      EXPECT_FALSE(MenuShown());  // the pause plays no part
      runner->continueButton->Click();
      // Checked with no frame in between: the click itself moves the chain on to the menu.
      EXPECT_FALSE(runner->continueShown());
      EXPECT_TRUE(MenuShown());
    } else if (c.menuAt == 0) {
      EXPECT_EQ(runner->visibleCount(), 39);
      EXPECT_TRUE(MenuShown());
    } else {
      Seconds(c.menuAt - c.tapAt - 0.01);
      EXPECT_FALSE(MenuShown());
      Seconds(0.01);
      EXPECT_TRUE(MenuShown());
    }
  }
}

TEST_F(DialogueRunnerTest, ANestedMenuGoesBackToItsOuterMenuAndEndDialogueStopsEverything) {
  // ASK leads to a second menu inside its own branch. The actions named "never" stand behind
  // EndDialogue, one in the option's branch and one in the outer chain, to show that neither is
  // reached.
  ScriptedChain* script = Speaker("Offer", {}, [this] {
    return StepChain{
        ShowPanel(), TypeLine(0, "HI"),
        OptionMenu({MenuOption("ASK", {Act("ask"), TypeLine(0, "Q"),
                                       OptionMenu({MenuOption("YES", {Act("yes"), HidePanel(), EndDialogue(), Act("never")}),
                                                   MenuOption("BACK", {Act("back"), BackToMenu()})})}),
                    MenuOption("CLOSE", {Act("close"), HidePanel(), EndDialogue()})}),
        Act("never either")};
  });
  Start();
  Seconds(0.1);
  ASSERT_EQ(runner->optionLabels(), (std::vector<std::string>{"ASK", "CLOSE"}));
  Option(0)->Click();
  Seconds(0.1);
  ASSERT_EQ(runner->optionLabels(), (std::vector<std::string>{"YES", "BACK"}));
  Option(1)->Click();
  // BackToMenu rebuilds the outer menu within the click, so its labels are there without a frame.
  EXPECT_EQ(runner->optionLabels(), (std::vector<std::string>{"ASK", "CLOSE"}));
  EXPECT_EQ(runner->rawText(), "Q");  // the panel keeps its text
  Frame();
  Option(0)->Click();  // the question types again
  EXPECT_EQ(runner->rawText(), "Q");
  Seconds(0.1);
  Option(0)->Click();
  // ASK was picked twice and its branch ran from its first action each time. The exact list also
  // proves that both steps behind EndDialogue were dropped.
  EXPECT_EQ(actions, (std::vector<std::string>{"ask", "back", "ask", "yes"}));
  EXPECT_FALSE(runner->running());
  EXPECT_FALSE(runner->dialoguePanel->activeSelf());
  // Going back to the menu does not count as a new run, so the script started and finished once.
  EXPECT_EQ(script->starts, 1);
  EXPECT_EQ(script->finishes, 1);
  Start();  // and it can run again
  EXPECT_TRUE(runner->running());
  EXPECT_EQ(script->starts, 2);
}

TEST_F(DialogueRunnerTest, ASecondStartWhileRunningIsRefusedAndChangesNothing) {
  Speaker("Offer", {}, [] { return StepChain{ShowPanel(), TypeLine(0.3f, kLine62), OptionMenu({MenuOption("A", {})})}; });
  Start();
  Seconds(0.5);
  Start();
  EXPECT_EQ(runner->refusedStarts, 1);
  // A restart would have put the count back to 0; 16 is still the count for 0.5 s of the first
  // run.
  EXPECT_EQ(runner->visibleCount(), 16);
  // 0.5 + 1.66 = 2.16 s after the first start. Timed from the second start, the menu would come
  // only at 2.66 s.
  Seconds(1.66);
  EXPECT_TRUE(MenuShown());  // on its first start's clock
}

// A and B both lie 1 unit from the origin, and A was registered first. Off lies at distance 0 and
// would win if inactive speakers counted.
TEST_F(DialogueRunnerTest, TheNearestActiveScriptRunsTheFirstRegisteredOnATie) {
  ScriptedChain* far = Speaker("Far", {10, 0}, [] { return StepChain{ShowPanel(), TypeLine(0, "far")}; });
  ScriptedChain* a = Speaker("A", {1, 0}, [] { return StepChain{ShowPanel(), TypeLine(0, "a")}; });
  ScriptedChain* b = Speaker("B", {-1, 0}, [] { return StepChain{ShowPanel(), TypeLine(0, "b")}; });
  ScriptedChain* off = Speaker("Off", {0, 0}, [] { return StepChain{ShowPanel(), TypeLine(0, "off")}; });
  // Switched off only after Speaker has run a frame, so this covers a speaker that goes inactive
  // later, not one that never was active.
  off->speaker()->gameObject().SetActive(false);
  DialogueRunner::StartNearestDialogue(nullptr);
  EXPECT_EQ(runner->rawText(), "a");
  // Together with the text "a" above, a sum of 1 means that A's script started and no other did.
  EXPECT_EQ(a->starts + b->starts + far->starts + off->starts, 1);
}

TEST_F(DialogueRunnerTest, TheSubmitKeyPressesTheLineTheContinueButtonAndTheFirstOption) {
  Speaker("Offer", {}, [this] {
    return StepChain{ShowPanel(), TypeLine(0.3f, kLine62, true),
                     OptionMenu({MenuOption("ONE", {Act("one"), EndDialogue()}), MenuOption("TWO", {Act("two")})})};
  });
  Start();
  Seconds(0.2);
  // At 0.2 s only 6 units are typed, so this press completes the line. Focus then moves to the
  // continue button and next to the first option, and each press does one step only.
  Submit();
  EXPECT_TRUE(runner->continueShown());
  EXPECT_EQ(runner->focused(), "Continue");
  Submit();
  EXPECT_FALSE(runner->continueShown());
  EXPECT_TRUE(MenuShown());
  Submit();
  EXPECT_EQ(actions, std::vector<std::string>{"one"});
  EXPECT_FALSE(runner->running());
}

TEST_F(DialogueRunnerTest, AnActionCanSendTheDialogueBackToItsOutermostMenu) {
  Speaker("Offer", {}, [this] {
    return StepChain{ShowPanel(), TypeLine(0, "HI"),
                     OptionMenu({MenuOption("ASK", {TypeLine(0, "Q"),
                                                    OptionMenu({MenuOption("AD", {RunAction("ad", [this] {
                                                                                    // Called from inside a running step: the runner must
                                                                                    // drop the rest of this branch when the action
                                                                                    // returns.
                                                                                    runner->ReturnToOuterMenu();
                                                                                  }),
                                                                                  Act("paid"), EndDialogue()})})}),
                                 MenuOption("CLOSE", {EndDialogue()})})};
  });
  Start();
  Seconds(0.1);
  Option(0)->Click();
  Seconds(0.1);
  Option(0)->Click();
  // "paid" stands right after the jump back; an empty list shows it did not run, and the dialogue
  // is still running because the EndDialogue behind it was dropped too.
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(runner->optionLabels(), (std::vector<std::string>{"ASK", "CLOSE"}));
  EXPECT_TRUE(runner->running());
}

}  // namespace
