#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/Reach.h"
#include "tools/driver/Target.h"
#include "world/social/keyboard/ChatKeyboard.h"
#include "world/social/keyboard/ChatKeyboardKey.h"
#include "world/social/keyboard/ChatKeyboardKeysData.h"
#include "world/social/keyboard/VirtualKeyboard.h"

namespace pelluna {
namespace {

using State = ChatKeyboardState;

/// A keyboard with a field, and keys of the built-in layout made on demand.
class KeyboardTest : public testing::Test {
 protected:
  void SetUp() override {
    keyboard = Spawn<ChatKeyboard>("Keyboard", Spawn<UiRect>("Holder")->Object());
    field = Spawn<InputField>("Field");
    keyboard->UseInputField(field);
    RunFrames();
  }

  Weak<ChatKeyboardKey> Key(const ChatKeyboardKeyData& data) {
    const auto key = Spawn<ChatKeyboardKey>("Key");
    key->Object()->AddComponent<Image>();
    Spawn<Label>("Label", key->Object());
    key->Setup(keyboard, data, "");
    key->Relabel(keyboard->KeyboardState() == State::Emoji ? State::Normal : keyboard->KeyboardState());
    RunFrames();
    return key;
  }

  const ChatKeyboardKeysData layout = ChatKeyboardKeysData::Option1();
  Weak<ChatKeyboard> keyboard;
  Weak<InputField> field;
};

TEST_F(KeyboardTest, TheLayoutsHaveTheirRowsAndAnInvisibleSpacerKeepsItsWidth) {
  for (const auto& option :
       {ChatKeyboardKeysData::Option1(), ChatKeyboardKeysData::Option2(), ChatKeyboardKeysData::Option3()}) {
    std::vector<size_t> counts;
    for (const auto& row : option.rows) counts.push_back(row.keys.size());
    EXPECT_EQ(counts, (std::vector<size_t>{11, 10, 9, 10, 5}));
    EXPECT_EQ(option.rows[4].keys[2].normalString, " ");
  }
  const auto spacer = Key(layout.rows[4].keys[1]);
  EXPECT_EQ(spacer->Type(), ChatKeyboardKeyType::Blank);
  EXPECT_EQ(spacer->KeyColor().a, 0);
  EXPECT_FLOAT_EQ(UiRect::Of(spacer->Object())->Width(), 43.8f);
  EXPECT_EQ(layout.rows[0].keys[10].type, ChatKeyboardKeyType::Backspace);
  EXPECT_EQ(layout.rows[4].keys[4].type, ChatKeyboardKeyType::Emoji);
}

TEST_F(KeyboardTest, ShiftTypesOneCapitalTwiceLocksThemAndSymbolsToggle) {
  keyboard->SetKeyboardState(State::Normal);
  const auto shift = Key(layout.rows[4].keys[0]);
  const auto q = Key(layout.rows[1].keys[0]);
  keyboard->InputKey(shift);
  EXPECT_EQ(keyboard->KeyboardState(), State::Shifted);
  keyboard->InputKey(q);
  keyboard->InputKey(q);
  EXPECT_EQ(field->Text(), "Qq");
  keyboard->InputKey(shift);
  keyboard->InputKey(shift);
  EXPECT_EQ(keyboard->KeyboardState(), State::ShiftedLock);
  keyboard->InputKey(q);
  keyboard->InputKey(q);
  EXPECT_EQ(field->Text(), "QqQQ");
  keyboard->InputKey(shift);
  EXPECT_EQ(keyboard->KeyboardState(), State::Normal);

  ChatKeyboardKeyData symbols = ChatKeyboardKeyData::Icon("symbols", 72, {});
  const auto toggle = Key(symbols);
  keyboard->InputKey(toggle);
  EXPECT_EQ(keyboard->KeyboardState(), State::Symbols);
  keyboard->InputKey(q);
  EXPECT_EQ(field->Text(), "QqQQ!");
  keyboard->InputKey(shift);
  EXPECT_EQ(keyboard->KeyboardState(), State::Symbols);
  keyboard->InputKey(toggle);
  EXPECT_EQ(keyboard->KeyboardState(), State::Normal);
}

// Only a key that types its label takes a new one; the symbols key keeps the label that it was set up with, and the
// icon keys keep theirs empty.
TEST_F(KeyboardTest, OnlyACharacterKeyTakesANewText) {
  keyboard->SetKeyboardState(State::Normal);
  for (const auto& [data, shown] :
       std::vector<std::pair<ChatKeyboardKeyData, std::string>>{{layout.rows[1].keys[0], "x"},
                                                                {ChatKeyboardKeyData::Icon("symbols", 72, {}), "&123"},
                                                                {layout.rows[4].keys[0], ""}}) {
    const auto key = Key(data);
    key->SetText("x");
    EXPECT_EQ(key->FindInChildren<Label>(Inactive::Include)->Text(), String(shown)) << shown;
    EXPECT_EQ(key->Text(), data.type == ChatKeyboardKeyType::String ? String("x") : String("")) << shown;
  }
}

TEST_F(KeyboardTest, TypingOverASelectionReplacesIt) {
  keyboard->SetKeyboardState(State::Normal);
  field->SetText("hello");
  field->Select(4, 1);
  keyboard->InputKey(Key(layout.rows[2].keys[0]));
  EXPECT_EQ(field->Text(), "hao");
  EXPECT_EQ(field->Caret(), 2);
  EXPECT_EQ(field->SelectionAnchor(), 2);
}

// A held key types at once, again once it has been held 0.63 s and 0.05 s more, then every 0.05 s, and a finger that
// slides off it stops it at once.
TEST_F(KeyboardTest, AHeldBackspaceRepeatsAfterAPauseUntilTheFingerSlidesOff) {
  const auto board = Spawn<VirtualKeyboard>("Plain");
  board->UseInputField(field);
  const auto backspace = Key(layout.rows[0].keys[10]);
  backspace->Setup(board, layout.rows[0].keys[10], "");
  field->SetText(String(std::string(40, 'a')));
  field->Select(40, 40);
  const auto deleted = [&] { return 40 - field->Text().Length(); };
  backspace->OnPointerDown(nullptr);
  EXPECT_EQ(deleted(), 1);
  RunSeconds(0.6f);
  EXPECT_EQ(deleted(), 1) << "no repeat in the first 0.63 s";
  RunSeconds(0.1f);
  EXPECT_EQ(deleted(), 2) << "the first repeat about 0.68 s after the press";
  RunSeconds(0.5f);
  EXPECT_NEAR(deleted(), 12, 1) << "one every 0.05 s after that";
  const int held = deleted();
  backspace->OnDrag(nullptr);
  RunSeconds(0.5f);
  EXPECT_EQ(deleted(), held);
}

TEST_F(KeyboardTest, DictationPutsWhatWasHeardInTheFieldButNotAFailure) {
  field->SetText("kept");
  keyboard->OnSpeechSuccess("error could not hear you");
  EXPECT_EQ(field->Text(), "kept");
  keyboard->OnSpeechSuccess("go to the park");
  EXPECT_EQ(field->Text(), "go to the park");
  keyboard->SetInputField("see you");
  EXPECT_EQ(field->Text(), "See you");
}

// What was heard begins with a capital letter, whatever letter or sign it begins with, and keeps the rest as it was.
TEST_F(KeyboardTest, DictationCapitalisesTheFirstLetterAndKeepsTheRest) {
  const std::pair<const char*, const char*> cases[] = {{"émile is here", "Émile is here"},
                                                       {"über", "Über"},
                                                       {"🐱 cat", "🐱 cat"},
                                                       {"名前", "名前"},
                                                       {"a", "A"},
                                                       {"", ""}};
  for (const auto& [heard, shown] : cases) {
    keyboard->SetInputField(heard);
    EXPECT_EQ(field->Text(), shown) << heard;
  }
}

// On a phone the dock grows as the letter keys come up; the rows take the panel under the chat bar from its top to its
// bottom, leaving no band of it empty.
TEST(ChatDockOnAPhone, TheLetterKeysFillThePanelUnderTheChatBar) {
  Driver driver({.name = "chat-dock-phone"});
  for (const char* step :
       {"patience 30", "start as ada", "use touch", "tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive",
        "tap \"Chat\"", "tap \"Got it\"", "tap Input in Typed", "see \"m\" in Keys", "advance 1"}) {
    JourneyStep::Run(driver, step);
  }
  const auto panel = Target::Path("Keyboard/Keys").Objects();
  ASSERT_EQ(panel.size(), 1u);
  const std::optional<Rect> area = Ui::VisibleArea(panel[0]);
  ASSERT_TRUE(area);
  float lowest = area->YMax();
  float highest = area->y;
  int keys = 0;
  for (const Weak<SceneObject>& row : panel[0]->Children()) {
    for (const Weak<SceneObject>& key : row->Children()) {
      const std::optional<Rect> shown = Ui::VisibleArea(key);
      if (!shown || !key->GetComponent<ChatKeyboardKey>()) continue;
      ++keys;
      lowest = std::min(lowest, shown->y);
      highest = std::max(highest, shown->YMax());
    }
  }
  EXPECT_EQ(keys, 45);
  // Within the rows' spacing of either edge.
  EXPECT_LT(lowest - area->y, 14.5f);
  EXPECT_LT(area->YMax() - highest, 14.5f);
  driver.Finish();
}

// The phrase-chat button still takes a tap while the dock goes down after "Close". Choosing phrases puts the letter
// keys away, which must not bring the dock back up under a close button that can no longer close it and with no button
// to open it again.
TEST(ChatDock, PhrasesChosenWhileTheDockGoesDownLeaveItDownWithItsButtonToOpenIt) {
  Driver driver({.name = "chat-dock-down"});
  for (const char* step : {"start as ada", "tap \"Chat\"", "tap \"Got it\"", "advance 1"})
    JourneyStep::Run(driver, step);
  const Weak<ChatKeyboard> keyboard = FindInScene<ChatKeyboard>();
  ASSERT_TRUE(keyboard);
  ASSERT_EQ(keyboard->KeyboardState(), State::Normal);
  Player& player = Player::Of(driver);
  // Where it was as the dock began to go down, as a child taps it a moment after "Close".
  const std::optional<Vector2> phrases = Reach::Best(Target::Path("PhraseChat")).point;
  ASSERT_TRUE(phrases);
  player.Tap(Target::Path("Buttons/Close"));
  ASSERT_TRUE(keyboard->IsHidden());
  player.Tap(Target::Pixel(phrases->x - 0.5f, Screen::Size().y - phrases->y - 0.5f));
  JourneyStep::Run(driver, "advance 1");
  EXPECT_EQ(keyboard->KeyboardState(), State::Emoji);
  EXPECT_EQ(keyboard->Object()->LocalPosition(), ChatKeyboard::HiddenContainerPosition());
  JourneyStep::Run(driver, "see \"Chat\"");
  player.SeeNo(Target::Path("Buttons/Close"));
  // And it opens again.
  JourneyStep::Run(driver, "tap \"Chat\"");
  JourneyStep::Run(driver, "advance 1");
  EXPECT_FALSE(keyboard->IsHidden());
  EXPECT_EQ(keyboard->Object()->LocalPosition(), ChatKeyboard::EmojiContainerPosition());
  driver.Finish();
}

}  // namespace
}  // namespace pelluna
