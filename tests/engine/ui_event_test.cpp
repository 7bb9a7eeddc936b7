// Pointer input through the UI event system: what is hit, what clicks, and
// how toggles, sliders, scroll views and input fields answer.
#include "tests/engine/ui_test_scene.h"

namespace {

using eng::InputEvent;
using eng::Vec2;

// Drives scripted pointer, wheel and text input through a world with one main canvas and checks
// how the UI components answer. Pointer and wheel events are queued and handled when a frame runs,
// so a test pushes, steps a frame and then reads component state or recorded callbacks; typed text
// goes straight to the event system and shows at once. Button callbacks go into one shared log,
// where their order counts as much as their presence, so it is cleared between stages of a test.
struct UIEventTest : uitest::UIScene {
  std::vector<std::string> log;
  void Watch(eng::UIButton* b) {
    // The callbacks run long after this call returns, so they hold their own copy of the name.
    const std::string name = b->gameObject().name;
    b->onPointerDown.SubscribeForWholeRun([this, name] { log.push_back(name + ".down"); });
    b->onPointerUp.SubscribeForWholeRun([this, name] { log.push_back(name + ".up"); });
    b->onClick.SubscribeForWholeRun([this, name] { log.push_back(name + ".click"); });
  }
  std::vector<std::string> HitNames(Vec2 at) {
    std::vector<std::string> names;
    for (auto& hit : events->RaycastAll(at)) names.push_back(hit.name);
    return names;
  }
};

TEST_F(UIEventTest, RaycastListsHitsTopmostFirstAndSkipsWhatCannotBeHit) {
  Image("back", {0, 0}, {300, 300});
  // Among siblings the one created later lies on top, which is why front comes before back in the
  // results.
  Image("front", {50, 50}, {100, 100});
  // Each element from here to passThrough is left out for a different reason. All of them are
  // created after front and cover both (100, 100) and (10, 10), so one that was wrongly counted
  // would appear ahead of front.
  Image("off", {0, 0}, {300, 300})->gameObject().SetActive(false);
  Image("disabled", {0, 0}, {300, 300})->SetEnabled(false);
  Image("decoration", {0, 0}, {300, 300})->raycastTarget = false;
  auto* label = Element("label", {0, 0}, {300, 300})->gameObject().AddComponent<eng::UIText>();
  label->text = "not a target by default";
  auto* passThrough = Image("passThrough", {0, 0}, {300, 300});
  passThrough->gameObject().AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  // A canvas created later but sorted below: its element is under everything.
  auto* lowObject = world.CreateObject("Low");
  lowObject->AddComponent<eng::Canvas>()->sortingOrder = -1;
  Image("low", {0, 0}, {300, 300}, lowObject);

  EXPECT_EQ(HitNames({100, 100}), (std::vector<std::string>{"front", "back", "low"}));
  // (10, 10) lies outside front, which spans 50 to 150, but inside back and low.
  EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"back", "low"}));
  EXPECT_TRUE(HitNames({400, 400}).empty());
  EXPECT_TRUE(events->IsPointerOverUI({100, 100}));
  EXPECT_FALSE(events->IsPointerOverUI({400, 400}));
  // Without an argument the query uses the current pointer position, so a move is pushed and a
  // frame run first.
  Push(InputEvent::Kind::PointerMove, {100, 100});
  Frame();
  EXPECT_TRUE(events->IsPointerOverUI());
}

TEST_F(UIEventTest, ClickNeedsDownAndUpOnTheSameButton) {
  auto* a = Button("a", {0, 0}, {100, 100});
  auto* b = Button("b", {200, 0}, {100, 100});
  Watch(a);
  Watch(b);
  Tap({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up", "a.click"}));

  log.clear();  // slide off a onto b: a's press ends, nothing clicks
  Push(InputEvent::Kind::PointerDown, {50, 50});
  // Both events are handled in this one frame, in the order pushed. x = 250 is inside b, which
  // spans 200 to 300, yet b logs nothing, not even an up, because the press began on a.
  Push(InputEvent::Kind::PointerUp, {250, 50});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up"}));

  log.clear();  // a label over the button does not take its taps
  auto* label = Element("label", {0, 0}, {100, 100}, &a->gameObject())->gameObject().AddComponent<eng::UIText>();
  label->text = "Play";
  Tap({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up", "a.click"}));
}

TEST_F(UIEventTest, TheTopmostButtonTakesThePointerEvenWhenNotInteractable) {
  auto* under = Button("under", {0, 0}, {100, 100});
  auto* over = Button("over", {0, 0}, {100, 100});
  Watch(under);
  Watch(over);
  Tap({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"over.down", "over.up", "over.click"}));

  log.clear();
  over->interactable = false;  // swallows: neither it nor the one below reacts
  Tap({50, 50});
  EXPECT_TRUE(log.empty());

  log.clear();
  // Deactivating the object takes it out of the hit test altogether, whereas interactable = false
  // left it there to block. The same tap now reaches the button below.
  over->gameObject().SetActive(false);
  Tap({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"under.down", "under.up", "under.click"}));
}

TEST_F(UIEventTest, ScriptPressReleaseAndClick) {
  auto* button = Button("button", {0, 0}, {100, 100});
  Watch(button);
  button->Press();
  EXPECT_TRUE(button->isPressed());
  button->Release();
  button->Click();
  // The first three entries come from Press and Release, since releasing a pressed button also
  // clicks it. The last three come from the single Click call, which runs the whole sequence by
  // itself.
  EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.click", "button.down",
                                           "button.up", "button.click"}));
  log.clear();
  button->Release();  // not pressed: nothing to release
  button->interactable = false;
  button->Click();
  EXPECT_TRUE(log.empty());

  // Turned off while held: the release still arrives, the click does not.
  button->interactable = true;
  button->Press();
  button->interactable = false;
  button->Release();
  EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up"}));
}

TEST_F(UIEventTest, ToggleFlipsOnClickAndReportsChanges) {
  auto* toggle = Image("toggle", {0, 0}, {100, 100})->gameObject().AddComponent<eng::UIToggle>();
  auto* check = Image("check", {25, 25}, {50, 50}, &toggle->gameObject());
  // The mark spans 25 to 75 and so lies over the tap point (50, 50). With its raycastTarget off,
  // the toggle's own image takes the tap.
  check->raycastTarget = false;
  toggle->SetCheckmark(check);
  std::vector<bool> changes;
  toggle->onValueChanged.SubscribeForWholeRun([&](bool on) { changes.push_back(on); });
  // The mark already matches the off state before any input arrives.
  EXPECT_FALSE(check->enabled());

  Tap({50, 50});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->enabled());
  toggle->SetIsOn(true);  // no change, no event
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check->enabled());
  toggle->Click();
  // The first true is the tap and the second is Click turning the toggle on again. The silent
  // switch to off between them changed the state and hid the mark but left no false in the list.
  EXPECT_EQ(changes, (std::vector<bool>{true, true}));

  toggle->interactable = false;
  Tap({50, 50});
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(UIEventTest, SliderFollowsPressAndDrag) {
  auto* track = Image("slider", {100, 0}, {200, 40});
  auto* slider = track->gameObject().AddComponent<eng::UISlider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  auto* fill = Element("fill", {0, 0}, {0, 0}, &track->gameObject());
  // The fill has no size of its own, so its width comes from the anchors alone. The slider moves
  // anchorMax.x to the normalized value: 0 is an empty bar and 1 a full one.
  fill->anchorMin = {0, 0};
  fill->anchorMax = {0, 1};
  slider->SetFillRect(fill);
  std::vector<float> values;
  slider->onValueChanged.SubscribeForWholeRun([&](float v) { values.push_back(v); });

  // The track runs from x = 100 to 300 and maps to values 0 to 10. A press at 150 is 50 / 200 =
  // 0.25 of the way, giving 2.5, and the move to 250 gives 7.5.
  Push(InputEvent::Kind::PointerDown, {150, 20});
  Frame();
  Push(InputEvent::Kind::PointerMove, {250, 20});
  Frame();
  Push(InputEvent::Kind::PointerMove, {500, 20});  // past the end: clamped
  Push(InputEvent::Kind::PointerUp, {500, 20});
  Frame();
  // Exactly three reports: the release at the same point as the last move adds none.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_FLOAT_EQ(values[0], 2.5f);
  EXPECT_FLOAT_EQ(values[1], 7.5f);
  EXPECT_FLOAT_EQ(values[2], 10);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);

  // Going from 10 to the clamped minimum is a real change and may report, so the list is cleared
  // before the next check.
  slider->SetValue(-3);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0);
  values.clear();
  // A NaN must be dropped, not stored. If it were kept, the SetValue(0) after it would count as a
  // change and report too.
  slider->SetValue(std::nanf(""));
  slider->SetValue(0);
  EXPECT_TRUE(values.empty());
}

TEST_F(UIEventTest, DraggingAListScrollsItAndCancelsTheButtonPress) {
  eng::UIRect* view = Element("view", {0, 0}, {200, 100});
  view->gameObject().AddComponent<eng::UIImage>();
  auto* scroll = view->gameObject().AddComponent<eng::UIScrollView>();
  eng::UIRect* content = Element("content", {0, 0}, {200, 300}, &view->gameObject());
  scroll->SetContent(content);
  auto* item = Button("item", {0, 0}, {200, 50}, &content->gameObject());
  Button("below", {0, 100}, {200, 50}, &content->gameObject());  // under the viewport's bottom edge
  Watch(item);

  Push(InputEvent::Kind::PointerDown, {100, 40});
  Frame();
  Push(InputEvent::Kind::PointerMove, {100, 10});  // drag up 30 px
  Frame();
  Push(InputEvent::Kind::PointerUp, {100, 10});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"item.down", "item.up"}));
  EXPECT_NEAR(content->anchoredPosition.y, 30, 0.01f);

  // Clamped: the content cannot be pulled past its top or bottom.
  scroll->ScrollBy({0, -500});
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);
  scroll->ScrollBy({0, 500});
  EXPECT_NEAR(content->anchoredPosition.y, 200, 0.01f);

  // The wheel scrolls what is under the pointer; away from the user goes up.
  InputEvent wheel;
  wheel.kind = InputEvent::Kind::Wheel;
  wheel.position = {100, 10};
  wheel.wheel = 1;
  world.input.Push(wheel);
  Frame();
  EXPECT_NEAR(content->anchoredPosition.y, 200 - scroll->scrollSensitivity, 0.01f);

  // An item outside the viewport cannot be tapped where it would be.
  content->anchoredPosition.y = 0;
  EXPECT_TRUE(HitNames({100, 120}).empty());
  scroll->clipsContent = false;
  EXPECT_EQ(HitNames({100, 120}), (std::vector<std::string>{"below"}));
}

// A list whose view draws nothing and whose entries leave gaps, like the
// shops' grids: the view itself takes the drag and the wheel.
struct BareListTest : UIEventTest {
  eng::UIRect* view = Element("view", {100, 100}, {200, 100});
  eng::UIScrollView* scroll = view->gameObject().AddComponent<eng::UIScrollView>();
  eng::UIRect* content = Element("content", {0, 0}, {200, 400}, &view->gameObject());
  BareListTest() {
    scroll->SetContent(content);
    for (int i = 0; i < 8; ++i) Button("entry" + std::to_string(i), {10, 50.0f * float(i) + 5}, {180, 40}, &content->gameObject());
    Image("behind", {0, 0}, {1920, 1080})->gameObject().SetSiblingIndex(0);
  }
  void Drag(Vec2 from, Vec2 to) {
    Push(InputEvent::Kind::PointerDown, from);
    Frame();
    Push(InputEvent::Kind::PointerMove, (from + to) * 0.5f);
    Frame();
    Push(InputEvent::Kind::PointerMove, to);
    Frame();
    Push(InputEvent::Kind::PointerUp, to);
    Frame();
  }
  InputEvent Wheel(Vec2 at, float notches) {
    InputEvent e;
    e.kind = InputEvent::Kind::Wheel;
    e.position = at;
    e.wheel = notches;
    return e;
  }
};

TEST_F(BareListTest, ADragInAGapOrOnAnEntryScrollsToTheLastEntry) {
  for (Vec2 from : {Vec2{150, 148}, Vec2{105, 180}, Vec2{200, 170}}) {  // a gap, the side margin, an entry
    content->anchoredPosition.y = 0;
    Drag(from, from - Vec2{0, 60});
    EXPECT_NEAR(content->anchoredPosition.y, 60, 0.01f) << from.x << "," << from.y;
  }
  Drag({150, 190}, {150, -900});  // far past the end: the last entry sits at the bottom
  EXPECT_NEAR(content->anchoredPosition.y, 300, 0.01f);
  EXPECT_EQ(HitNames({200, 185}).front(), "entry7");
}

TEST_F(BareListTest, TheWheelScrollsTheListUnderItAndNeverReachesTheSceneBehind) {
  // No pointer event came before: the wheel's own position says where it is.
  world.input.Push(Wheel({150, 148}, -2));
  Frame();
  EXPECT_NEAR(content->anchoredPosition.y, 2 * scroll->scrollSensitivity, 0.01f);
  EXPECT_EQ(world.input.wheel(), 0) << "the scene behind must not zoom";
  for (const InputEvent& e : world.input.frameEvents()) EXPECT_NE(e.kind, InputEvent::Kind::Wheel);

  // Over another panel the wheel is taken too, and nothing scrolls.
  world.input.Push(Wheel({600, 600}, -2));
  Frame();
  EXPECT_NEAR(content->anchoredPosition.y, 2 * scroll->scrollSensitivity, 0.01f);
  EXPECT_EQ(world.input.wheel(), 0);

  // Off the UI it stays the scene's: two notches, one taken by the list.
  canvasObject->FindChild("behind")->SetActive(false);
  world.input.Push(Wheel({1500, 900}, 1.5f));
  world.input.Push(Wheel({150, 148}, 1));
  Frame();
  EXPECT_EQ(world.input.wheel(), 1.5f);
  EXPECT_NEAR(content->anchoredPosition.y, scroll->scrollSensitivity, 0.01f);
}

TEST_F(UIEventTest, InputFieldTakesTypedTextWhileFocused) {
  auto* field = Image("name", {0, 0}, {300, 60})->gameObject().AddComponent<eng::UIInputField>();
  auto* shown = Element("text", {0, 0}, {300, 60}, &field->gameObject())->gameObject().AddComponent<eng::UIText>();
  auto* hint = Element("hint", {0, 0}, {300, 60}, &field->gameObject())->gameObject().AddComponent<eng::UIText>();
  hint->text = "Your name";
  field->SetTextComponent(shown);
  field->SetPlaceholder(hint);
  field->characterLimit = 5;
  std::vector<std::string> ended;
  field->onEndEdit.SubscribeForWholeRun([&](const std::string& t) { ended.push_back(t); });

  events->ReceiveText("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  Tap({100, 30});
  ASSERT_TRUE(field->isFocused());
  // The newline is dropped and does not end the edit, as the next text is still accepted.
  events->ReceiveText("Zo\xC3\xAB\n");  // "Zoë" and a newline
  EXPECT_EQ(field->text(), "Zo\xC3\xAB");
  EXPECT_EQ(shown->text, field->text());
  EXPECT_FALSE(hint->enabled());
  // The limit counts characters, not bytes: three typed so far plus these two make 5, although
  // together they take 10 bytes of UTF-8.
  events->ReceiveText("\xE6\x9D\xB1\xE4\xBA\xAC!");  // two CJK characters fit, "!" does not
  EXPECT_EQ(field->text(), "Zo\xC3\xAB\xE6\x9D\xB1\xE4\xBA\xAC");
  // Removes a whole character, here three bytes, so the text stays valid UTF-8.
  field->Backspace();
  EXPECT_EQ(field->text(), "Zo\xC3\xAB\xE6\x9D\xB1");

  Tap({1000, 1000});  // a press elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  // The callback runs once, with the final text, and not for each piece typed.
  EXPECT_EQ(ended, (std::vector<std::string>{"Zo\xC3\xAB\xE6\x9D\xB1"}));

  // Text set from code needs no focus but is cut to the same limit, here from 8 characters to 5.
  field->SetText("abcdefgh");
  EXPECT_EQ(field->text(), "abcde");
  field->SetText("");
  EXPECT_TRUE(hint->enabled());
}

}  // namespace
