#include "engine/input/Clipboard.h"
#include "engine/input/Screen.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "tests/engine/ui/UiTest.h"

namespace pelluna {
namespace {

using ::testing::ElementsAre;

class ControlTest : public UiTest {
 protected:
  static void Type(const std::string& text) { Post(input_event::TextTyped{text}); }

  static void Press(Key key, Key modifier = Key::None) {
    for (const bool down : {true, false}) {
      Post(input_event::KeyChanged{modifier, down});
      Post(input_event::KeyChanged{key, down});
    }
  }

  void ShowList() {
    Show(R"(
/List:
  from: Kit/ScrollList
  rect: {size: [400, 300]}
  /Viewport/Content/Row$n: {each: 20, from: Kit/Button})");
    list = Get<ScrollView>("List");
  }

  Weak<ScrollView> list;
};

// A window at most 300 tall, with a title over a list of rows, which fits them until the window reaches its limit and
// scrolls them from then on. Rows 4 to 7 come later.
TEST_F(ControlTest, AViewThatFitsItsContentTakesAsMuchRoomAsItCanGet) {
  Show(R"(
/Window:
  rect: {size: [400, 0]}
  ColumnLayout:
  SizeFitter: {fit: Height, maxSize: [0, 300]}
  /Title: {rect: {size: [400, 40]}}
  /List:
    Mask:
    ScrollView: {content: Rows, fitsContent: true}
    /Rows:
      rect: {at: Top, height: 0}
      ColumnLayout:
      SizeFitter: Height
      /Row$n: {each: 7, rect: {size: [400, 50]}, active: false})");
  const auto showRows = [&](int count) {
    for (int row = 1; row <= 7; ++row) Find(fmt::format("Row{}", row))->SetActive(row <= count);
    RunFrames(3);
  };
  showRows(3);
  EXPECT_EQ(AreaOf("List").height, 150);
  EXPECT_EQ(AreaOf("Window").height, 190);
  showRows(7);
  EXPECT_EQ(AreaOf("Window").height, 300);
  EXPECT_EQ(AreaOf("Title").height, 40);
  EXPECT_EQ(AreaOf("List").height, 260);
  EXPECT_EQ(AreaOf("Rows").height, 350);
  Get<ScrollView>("List")->SetVerticalPosition(0);
  EXPECT_EQ(AreaOf("Row7").Min().y, AreaOf("List").Min().y);
  showRows(2);
  EXPECT_EQ(AreaOf("List").height, 100);
}

// A text that scrolls ends its view under its last whole line, whatever the room, and it shows whole lines at both
// ends of the scroll, with a bar as long as the view; one that fits is not trimmed.
TEST_F(ControlTest, AScrollingTextShowsWholeLines) {
  std::string story;
  while (story.size() < 400) story += "Once upon a time. ";
  const std::pair<float, std::string> cases[] = {{58, story}, {100, story}, {116, story}, {400, story}, {58, "Hi!"}};
  for (const auto& [room, words] : cases) {
    Show(fmt::format(R"(
/Scroll:
  rect: {{size: [400, {}]}}
  ScrollView: {{content: ./Viewport/Text, verticalBar: ./Bar}}
  /Viewport:
    Mask:
    /Text: {{rect: {{at: Top, height: 0}}, SizeFitter: Height, Label: {{text: "{}", size: 32}}}}
  /Bar: {{from: Kit/ScrollBar}})",
                     room, words));
    RunFrames(2);
    const Weak<Label> text = Get<Label>("Text");
    const Rect view = AreaOf("Viewport");
    const auto& lines = text->Arranged().lines;
    const float pitch = lines.size() > 1 ? lines[1].area.y - lines[0].area.y : 0;
    const auto feet = [&] {  // of the lines, on the screen
      std::vector<float> all;
      for (const TextLayout::Line& line : text->Arranged().lines)
        all.push_back(AreaOf("Text").y + line.area.y - text->GetRect().Area().y);
      return all;
    };
    const auto cutAtFoot = [&] {  // a line that the view's lower edge runs through
      for (const float foot : feet()) {
        if (foot < view.y - 0.5f && foot + std::abs(pitch) > view.y + 0.5f) return true;
      }
      return false;
    };
    EXPECT_EQ(AreaOf("Scroll").height, room);
    if (room >= AreaOf("Text").height) {
      EXPECT_EQ(view.height, room) << words;
      DestroyNow(canvas);
      continue;
    }
    EXPECT_FALSE(cutAtFoot()) << room;
    EXPECT_EQ(AreaOf("Bar").y, view.y + 14) << room << ": the bar ends with the view, in its margin";
    EXPECT_GT(view.height, room - std::abs(pitch)) << room << ": it gives up no more than a line";
    Get<ScrollView>("Scroll")->SetVerticalPosition(0);
    RunFrames();
    EXPECT_NEAR(feet().back(), view.y, 1) << room;
    DestroyNow(canvas);
  }
}

// A dialog whose two lines fit shows no bar beside them on any frame: not when it is drawn in the frame that made it,
// before any late update of that frame has run, as a message that a reply opens is; not while it pops in; and not when
// its text is set after it was made.
TEST_F(ControlTest, ADialogWithRoomForItsTextShowsNoBar) {
  const std::string words = "Each player can only play once this event. Watch for more chances to play!";
  for (const bool later : {false, true}) {
    canvas =
        content.Instantiate(fmt::format("Canvas:\n/Message: {{from: Kit/Dialog, text: \"{}\"}}", later ? "" : words));
    Ui::Settle();
    EXPECT_FALSE(Find("Bar")->IsActive()) << "as first drawn";
    if (later) {
      RunFrames();
      Get<Label>("Text")->SetText(words);
    }
    for (int frame = 0; frame < 40; ++frame) {
      RunFrames();
      EXPECT_FALSE(Find("Bar")->IsActive()) << "frame " << frame << (later ? ", the text set later" : "");
    }
    DestroyNow(canvas);
  }
}

// Texts stacked in a column, as what a thing is over what it does, scroll as one text: the view ends under a whole
// line of whichever text it reaches. A list whose rows draw more than words keeps its view.
TEST_F(ControlTest, StackedTextsScrollInWholeLines) {
  std::string about;
  while (about.size() < 120) about += "A card that teaches sewing. ";
  std::string does;
  while (does.size() < 160) does += "Your pet sews neat seams. ";
  for (const float room : {90.0f, 130.0f, 170.0f, 210.0f}) {
    Show(fmt::format(R"(
/Scroll:
  rect: {{size: [300, {}]}}
  ScrollView: {{content: ./Viewport/Info, verticalBar: ./Bar}}
  /Viewport:
    Mask:
    /Info:
      rect: {{at: Top, height: 0}}
      ColumnLayout: {{spacing: 2, align: Top}}
      SizeFitter: Height
      /About: {{rect: {{}}, Label: {{text: "{}", size: 22}}}}
      /Does: {{rect: {{}}, Label: {{text: "{}", size: 22}}}}
  /Bar: {{from: Kit/ScrollBar}})",
                     room, about, does));
    RunFrames(2);
    ASSERT_GT(AreaOf("Info").height, room);
    const Rect view = AreaOf("Viewport");
    int cut = 0;
    float lowestShown = view.YMax();
    for (const std::string name : {"About", "Does"}) {
      const Weak<Label> text = Get<Label>(name);
      for (const TextLayout::Line& line : text->Arranged().lines) {
        const float foot = AreaOf(name).y + line.area.y - text->GetRect().Area().y;
        const float head = foot + line.area.height;
        if (foot < view.y - 1 && head > view.y + 1) ++cut;
        if (foot >= view.y - 1) lowestShown = std::min(lowestShown, foot);
      }
    }
    EXPECT_EQ(cut, 0) << room << ": the view's lower edge runs through a line";
    EXPECT_NEAR(lowestShown, view.y, 1) << room << ": the view ends under its last whole line";
    EXPECT_GT(view.height, room - 40) << room << ": it gives up no more than a line";
    DestroyNow(canvas);
  }
  Show(R"(
/List:
  rect: {size: [300, 130]}
  ScrollView: {content: ./Viewport/Rows}
  /Viewport:
    Mask:
    /Rows:
      rect: {at: Top, height: 0}
      ColumnLayout: {align: Top}
      SizeFitter: Height
      /Row$n: {each: 6, rect: {height: 50}, Image: , /Name: {rect: {}, Label: {text: Row, size: 22}}})");
  RunFrames(2);
  EXPECT_EQ(AreaOf("Viewport").height, 130);
  DestroyNow(canvas);
}

TEST_F(ControlTest, AButtonRespondsOnlyWhileItIsUsable) {
  Show("/Group: {AlphaGroup: , /Go: {from: Kit/Button}}");
  int clicks = 0;
  Get<Button>("Go")->onClick.Add(canvas, [&] { ++clicks; });
  Click("Go");
  Get<Button>("Go")->SetInteractable(false);
  Click("Go");
  Get<Button>("Go")->SetInteractable(true);
  Get<AlphaGroup>("Group")->SetInteractable(false);
  Click("Go");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AGroupTurnsTheOldToggleOffBeforeTheNewOneOn) {
  Show("/Tabs: {RowLayout: , ToggleGroup: , /A: {from: Kit/Tab, on: true}, /B: {from: Kit/Tab}}");
  std::vector<std::string> events;
  for (const std::string name : {"A", "B"}) {
    Get<Toggle>(name)->onChanged.Add(canvas, [&, name](bool on) { events.push_back(name + (on ? " on" : " off")); });
  }
  Click("B");
  Click("B");
  EXPECT_TRUE(Get<Toggle>("B")->IsOn());
  Get<Toggle>("A")->SetOnSilently(true);
  EXPECT_THAT(events, ElementsAre("A off", "B on"));
  EXPECT_TRUE(Find("A")->FindChild("On")->IsActive());
  EXPECT_FALSE(Find("B")->FindChild("On")->IsActive());
}

TEST_F(ControlTest, ASliderFollowsThePointerWithinItsRange) {
  Show("/S: {from: Kit/Slider, min: 10, max: 20, value: 10, Slider: {wholeNumbers: true}}");
  std::vector<float> values;
  Get<Slider>("S")->onChanged.Add(canvas, [&](float value) { values.push_back(value); });
  PressAt(AreaOf("Handle").Center() + Vector2(20, 0));
  MoveTo(AreaOf("Travel").PointAt({0.31f, 5}) + Vector2(20, 0));
  MoveTo({1279, 0});
  Release();
  EXPECT_EQ(AreaOf("Handle").Center().x, AreaOf("Travel").XMax());
  Click("S");
  Get<Slider>("S")->SetValueSilently(0);
  EXPECT_THAT(values, ElementsAre(13, 20, 15));
  EXPECT_EQ(Get<Slider>("S")->Value(), 10);
}

// A label shrinks no further than the readable size unless told, and on a button a word that is wider even then stays
// whole, reaching over its box about the label's alignment; off a control it still goes on to the next line.
TEST_F(ControlTest, AWordTooWideForItsButtonStaysWholeAtTheReadableSize) {
  Show(R"(
/Go: {from: Kit/Button, size: [120, 80], text: Strawberries}
/Plain: {rect: {at: Bottom, size: [84, 100]}, Label: {text: Strawberries, size: 32}}
/Left: {from: Kit/Button, at: Top, size: [120, 80], text: Strawberries, /Text: {Label: {align: Left}}})");
  const Weak<Label> word = Find("Go")->FindInChildren<Label>();
  EXPECT_EQ(word->Arranged().size, Label::kReadableSize);
  EXPECT_EQ(word->Arranged().lines.size(), 1u);
  const Rect box = word->GetRect().Area();
  const Rect set = word->TextArea();
  EXPECT_GT(set.width, box.width);
  EXPECT_NEAR(set.Center().x, box.Center().x, 0.5f);

  EXPECT_EQ(Get<Label>("Plain")->Arranged().size, Label::kReadableSize);
  EXPECT_EQ(Get<Label>("Plain")->Arranged().lines.size(), 2u);

  const Weak<Label> left = Find("Left")->FindInChildren<Label>();
  EXPECT_EQ(left->Arranged().lines.size(), 1u);
  EXPECT_NEAR(left->TextArea().x, left->GetRect().Area().x, 0.5f);
}

TEST_F(ControlTest, ADropDownOpensWhereThereIsRoomAndClosesOnAnyClick) {
  Show("/Pick: {from: Kit/DropDown, at: Bottom, options: [Red, Green, Blue]}");
  const Weak<DropDown> pick = Get<DropDown>("Pick");
  std::vector<int> values;
  pick->onChanged.Add(canvas, [&](int value) { values.push_back(value); });
  Click("Pick");
  EXPECT_GT(AreaOf("Blue").y, AreaOf("Pick").YMax());
  Click("Blue");
  EXPECT_EQ(Get<Label>("Caption")->Text(), "Blue");

  Click("Pick");
  Click("Blue");
  EXPECT_FALSE(pick->IsOpen());
  Click("Pick");
  PressAt({5, 700});
  Release();
  EXPECT_FALSE(pick->IsOpen());

  pick->SetOptions({"Pink"});
  EXPECT_EQ(Get<Label>("Caption")->Text(), "Pink");
  EXPECT_THAT(values, ElementsAre(2));

  Click("Pick");
  Find("Pick")->SetActive(false);
  Find("Pick")->SetActive(true);
  EXPECT_FALSE(pick->IsOpen());
}

TEST_F(ControlTest, AFieldEditsWholeSymbolsAtItsCaret) {
  Show("/Name: {from: Kit/InputField}");
  const Weak<InputField> field = Get<InputField>("Name");
  Type("unheard");
  Click("Name");
  Type("cat👍🏽é");
  Press(Key::Left);
  Press(Key::Backspace);
  EXPECT_EQ(field->Text(), "caté");
  Press(Key::Home, Key::LeftShift);
  Press(Key::X, Key::LeftControl);
  Press(Key::End);
  Press(Key::V, Key::LeftControl);
  EXPECT_EQ(field->Text(), "écat");

  String submitted;
  field->onSubmit.Add(canvas, [&](const String& text) { submitted = text; });
  Press(Key::Return);
  EXPECT_EQ(submitted, "écat");
  EXPECT_FALSE(field->HasFocus() || Input::TextInputActive());
}

TEST_F(ControlTest, AFieldTakesOnlyWhatSuitsItsKind) {
  const std::pair<const char*, const char*> cases[] = {{"kind: Text", "-1a.2 @é.3@-"}, {"maxLength: 8", "-1a.2 @é"},
                                                       {"kind: Integer", "-123"},      {"kind: Decimal", "-1.23"},
                                                       {"kind: Pin", "123"},           {"kind: Alphanumeric", "1a23"},
                                                       {"kind: Email", "-1a.2@é.3-"}};
  for (const auto& [keys, text] : cases) {
    Show(std::string("/F: {from: Kit/InputField, ") + keys + "}");
    Get<InputField>("F")->Insert("-1a.2 @é.3@-\n");
    EXPECT_EQ(Get<InputField>("F")->Text(), text) << keys;
  }
}

TEST_F(ControlTest, APasswordIsNeitherShownNorCopied) {
  Show("/Secret: {from: Kit/InputField, kind: Password}");
  Clipboard::SetText("before");
  Click("Secret");
  Type("moon");
  Press(Key::A, Key::LeftControl);
  Press(Key::C, Key::LeftControl);
  EXPECT_EQ(Clipboard::Text(), "before");
  ASSERT_EQ(Ui::VisibleTexts().size(), 1u);
  EXPECT_EQ(Ui::VisibleTexts()[0].text, "••••");
}

TEST_F(ControlTest, TheFocusMovesByTabAndStaysForKeysOnTheScreen) {
  Show(R"(
ColumnLayout:
/A: {from: Kit/InputField}
/Locked: {from: Kit/InputField, InputField: {interactable: false}}
/B: {from: Kit/InputField}
/Key: {from: Kit/Button, Button: {takesFocus: false}})");
  EXPECT_EQ(Get<Control>("A")->FindNeighbour(Vector2::Down()), Get<Control>("B"));
  Click("A");
  Press(Key::Tab);
  Click("Key");
  EXPECT_EQ(Focus::Current(), Find("B"));
  Press(Key::Tab);
  EXPECT_EQ(Focus::Current(), Find("A"));
  Find("A")->SetActive(false);
  EXPECT_FALSE(Focus::Current() || Input::TextInputActive());
}

TEST_F(ControlTest, AFlungListGlidesWithoutClickingItsButtons) {
  ShowList();
  EXPECT_FLOAT_EQ(list->VerticalPosition(), 1);
  Get<Button>("Row3")->onClick.Add(canvas, [] { ADD_FAILURE(); });
  const Vector2 start = AreaOf("Row3").Center();
  PressAt(start);
  for (float step = 1; step <= 6; ++step) MoveTo(start + Vector2(0, step * 20));
  EXPECT_EQ(AreaOf("Row3").Center().y, start.y + 100);
  Release();
  EXPECT_TRUE(RunUntil([&] { return list->Velocity() == Vector2(); }));
  EXPECT_GT(AreaOf("Row3").Center().y, start.y + 200);
  EXPECT_NEAR(Get<Slider>("Bar")->Value(), list->VerticalPosition(), 0.001f);
}

TEST_F(ControlTest, AListSpringsBackFromItsEndsAndFollowsItsContent) {
  ShowList();
  PressAt({640, 450});
  MoveTo({640, 430});
  MoveTo({640, 230});
  EXPECT_GT(list->VerticalPosition(), 1.02f);
  Release();
  RunSeconds(1.5f);
  EXPECT_NEAR(list->VerticalPosition(), 1, 0.001f);

  MoveTo({640, 360});
  Post(input_event::WheelTurned{{0, -100}});
  EXPECT_NEAR(list->VerticalPosition(), 0, 0.001f);
  EXPECT_FALSE(Ui::VisibleArea(Find("Row10")));
  list->Reveal(*Get<UiRect>("Row10"));
  EXPECT_NEAR(Ui::VisibleArea(Find("Row10")).value().height, 80, 0.1f);

  while (Find("Content")->ChildCount() > 1) DestroyNow(Find("Content")->Child(1));
  RunSeconds(2);
  EXPECT_TRUE(Ui::VisibleArea(Find("Row1")));
  EXPECT_FALSE(Find("Bar")->IsActive());
}

// A list scrolled to its foot as the screen turns squarer and the list taller keeps its rows within its ends from the
// first frame on, rather than show them pushed past an end and spring back: at its foot while they overrun it, from its
// head once they all fit. A pull still springs back, as above.
TEST_F(ControlTest, AListKeepsItsRowsWithinItsEndsAsTheScreenTurns) {
  for (const int count : {20, 8}) {
    Show(fmt::format(R"(
/List:
  from: Kit/ScrollList
  rect: {{}}
  /Viewport/Content/Row$n: {{each: {}, rect: {{size: [300, 100]}}}})",
                     count));
    list = Get<ScrollView>("List");
    list->SetVerticalPosition(0);
    RunFrames();
    ASSERT_GT(AreaOf("Content").height, AreaOf("Viewport").height);
    Screen::SetSize(1024, 768);
    Ui::Settle();
    const Rect view = AreaOf("Viewport");
    const Rect rows = AreaOf("Content");
    if (count == 20) {
      EXPECT_NEAR(rows.y, view.y, 1) << "at its foot";
    } else {
      EXPECT_LT(rows.height, view.height);
      EXPECT_NEAR(rows.YMax(), view.YMax(), 1) << "from its head";
    }
    EXPECT_EQ(list->Velocity(), Vector2()) << count;
    Screen::SetSize(1280, 720);
    DestroyNow(canvas);
  }
}

// A list of rows that scroll sideways, as the arcade's window is. The wheel over a row that has more to show moves the
// row; over one whose cards all show, which has nothing to move, it moves the list.
TEST_F(ControlTest, TheWheelOverARowWithNothingToMoveMovesTheListAroundIt) {
  Show(R"(
/List:
  from: Kit/ScrollList
  rect: {size: [700, 300]}
  /Viewport/Content/$it:
    each: [Short, Long, Filler1, Filler2]
    from: Kit/ScrollRow
    rect: {size: [640, 160]}
    LayoutItem: {height: 160}
  /Viewport/Content/Short/Viewport/Content/Card$n: {each: 2, rect: {size: 120}}
  /Viewport/Content/Long/Viewport/Content/Card$n: {each: 8, rect: {size: 120}})");
  const auto outer = Get<ScrollView>("List");
  const auto longRow = Get<ScrollView>("Long");
  ASSERT_NEAR(outer->VerticalPosition(), 1, 0.001f);

  MoveTo(AreaOf("Short").Center());
  Post(input_event::WheelTurned{{0, -1}});
  EXPECT_LT(outer->VerticalPosition(), 0.99f) << "the wheel over a row with nothing hidden moves the list";

  const float listAt = outer->VerticalPosition();
  const float rowAt = longRow->HorizontalPosition();
  MoveTo(AreaOf("Long").Center());
  Post(input_event::WheelTurned{{0, -1}});
  EXPECT_NEAR(outer->VerticalPosition(), listAt, 0.001f) << "a row with more to show keeps the wheel";
  EXPECT_GT(longRow->HorizontalPosition(), rowAt + 0.01f);
}

// A row set to one end while its window is hidden, before it was ever laid out, shows at that end: also a row centred
// in its view, which grows both ways from the middle as it is laid out.
TEST_F(ControlTest, ARowSetToAnEndWhileItsWindowIsHiddenShowsAtThatEnd) {
  for (const float end : {0.0f, 1.0f}) {
    Show(R"(
/Window:
  active: false
  /Row:
    from: Kit/ScrollRow
    spacing: 0
    rect: {size: [600, 200]}
    /Viewport/Content: {rect: {at: Center, width: 0}}
    /Viewport/Content/Card$n: {each: 6, rect: {size: 150}})");
    const auto row = Get<ScrollView>("Row");
    row->SetHorizontalPosition(end);
    EXPECT_EQ(row->HorizontalPosition(), end) << "read back while hidden";
    Find("Window")->SetActive(true);
    RunFrames();
    EXPECT_NEAR(row->HorizontalPosition(), end, 0.001f);
    const Rect view = AreaOf("Viewport");
    if (end == 0) EXPECT_EQ(AreaOf("Card1").x, view.x + 12);
    if (end == 1) EXPECT_EQ(AreaOf("Card6").XMax(), view.XMax() - 12);
    Destroy(canvas);
    RunFrames();
  }
}

}  // namespace
}  // namespace pelluna
