/*
 * Drives the chat as a signed-in player meets it: phrases and typed lines sent from the
 * controller, the limits on sending, the safety reminder, the phrase buttons and panels, and the
 * speech bubble that shows a line. The base fixture signs in against a sandbox server and swaps
 * the chat's send delegate for one that notes each line, so a test compares what would have gone
 * out. Time passes only as a test advances the driver, which makes the gaps between attempts part
 * of each case. The bubble tests build on the same fixture and render lines straight into a bubble
 * made from its template.
 */
#include <gtest/gtest.h>

#include "client/services/social/ChatService.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "sandbox/domains/social/Moderation.h"
#include "tests/client/online/OnlineFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/sandbox/support/SmallWorld.h"
#include "tools/content/TestContent.h"
#include "world/social/chat/ChatBubble.h"
#include "world/social/chat/ChatController.h"
#include "world/social/chat/ChatLongPressScript.h"
#include "world/social/chat/ChatPanel.h"
#include "world/social/emoji/EmojiPanel.h"
#include "world/social/popins/PopInsController.h"

namespace pelluna {
namespace {

constexpr int kPhrase = PlxSendMessageSvc::PIBBCHAT;
constexpr int kTyped = PlxSendMessageSvc::PIBBCHAT_PLUS;

sandbox::Settings WithEmojis() {
  sandbox::Settings settings = sandbox::SmallWorld();
  // The extra folder is added to those of the small world, so a test sees the small world's
  // content as well as what this folder holds.
  settings.worldFolders.push_back("tests/world/social/world");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

/// Ada is signed in, with the chat's menu and moderation actions, and a chat whose sends are noted.
class ChatTest : public OnlineFixture {
 protected:
  ChatTest() : OnlineFixture(WithEmojis()) {}

  // The order matters: the services need the session that LogIn opens, and the moderation
  // templates are awaited so that a silence can be told from a warning once tests begin. The
  // delegate is in place before the chat's first frame, so no send escapes `sent`.
  void SetUp() override {
    OnlineFixture::SetUp();
    LogIn();
    root->AddService<ChatService>()->Initialize();
    Await(root->GetService<TemplateCacheService>()->GetDodirActionTemplates());
    chat = Spawn<ChatController>("Chat");
    chat->SetChatSendDelegate([this](String text, int kind) { sent.push_back({text.Str(), kind}); });
    driver.Step();
  }

  /// Attempts to send a phrase, one every `gap` seconds.
  void Mash(int attempts, float gap) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
      // The wait follows each attempt, the last one too, so a second call goes on in the same
      // rhythm: Mash(10, 0.4f) and then Mash(1, 0.4f) make eleven evenly spaced attempts.
      chat->ChatMsgSelected("Hello");
      driver.Advance(gap);
    }
  }

  Ref<PlxPlayerInfoTO> Info() { return root->GetSession()->PlayerInfoTO(); }

  void Moderate(sandbox::ModerationCode code, std::optional<DateTime> until) {
    // A new object replaces the player's whole moderation state, so each call overrides the one
    // before. It is written into the session's own player info, with no message from the server.
    const auto data = New<PlxDodirDataTO>();
    data->dodirActionID = sandbox::ModerationActionId(code);
    data->dodirExpiryDate = until;
    Info()->dodirDataTO = data;
  }

  bool Blocked() { return chat->BlockedTimer() > 0; }

  Weak<ChatController> chat;
  // Text and kind as the delegate received them, oldest first. A refused attempt leaves no entry.
  std::vector<std::pair<std::string, int>> sent;
};

// "Hello" is looked up and goes as "1", "91" is already an id and goes unchanged, and a text that
// is neither is dropped.
TEST_F(ChatTest, APhraseGoesAsItsIdAndAnUnknownOneNotAtAll) {
  chat->ChatMsgSelected("Hello");
  // Longer than the send interval, so a line missing from `sent` was refused for its text and not
  // for its timing.
  driver.Advance(0.6f);
  chat->ChatMsgSelected("91");
  driver.Advance(0.6f);
  chat->ChatMsgSelected("Nonsense");
  driver.Advance(0.6f);
  EXPECT_EQ(sent, (std::vector<std::pair<std::string, int>>{{"1", kPhrase}, {"91", kPhrase}}));
}

TEST_F(ChatTest, TheEleventhHurriedAttemptBlocksChatForThirtySeconds) {
  // Attempts 0.4 s apart fall within the send interval. Ten of them are tolerated, and the next
  // one starts the block.
  Mash(10, 0.4f);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(SystemMessageManager::CurrentMessage());
  Mash(1, 0.4f);
  ASSERT_TRUE(Blocked());
  ASSERT_TRUE(SystemMessageManager::CurrentMessage());
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->titleText, "Please use our chat buttons properly");
  // Only the attempts that were not within the interval of a send went out.
  const size_t before = sent.size();
  // With the 0.4 s that Mash waited after the blocking attempt, this is 29.4 s into the block. The
  // later 1.2 s make it 30.6 s, just past the thirty, and the attempt refused in between has not
  // prolonged it.
  driver.Advance(29);
  Mash(1, 0);
  EXPECT_EQ(sent.size(), before);
  driver.Advance(1.2f);
  Mash(1, 0);
  EXPECT_EQ(sent.size(), before + 1);
}

TEST_F(ChatTest, UnhurriedSendsTripTheFloodCheckOnTheThirtieth) {
  // At this pace no attempt is hurried, so only the count of sends can trip the check. The
  // attempts span 29 × 0.6 = 17.4 s, and the thirtieth both starts the block and is itself held
  // back, which leaves 29 sent.
  Mash(29, 0.6f);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(sent.size(), 29u);
  Mash(1, 0);
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(sent.size(), 29u);
}

TEST_F(ChatTest, TypingNeedsChatAllowedByServerAndParentAndNoSilenceOnTheServersClock) {
  const auto typeAfterInterval = [&](const char* text) {
    // Waiting before each line rules out the send interval as the reason for a refusal.
    driver.Advance(0.6f);
    chat->SendTypedChatMsg(String(text));
  };
  typeAfterInterval("allowed");
  Info()->chatAllowed = false;
  typeAfterInterval("not allowed");
  Info()->chatAllowed = true;
  Info()->chatBlockedParent = true;
  typeAfterInterval("blocked by the parent");
  Info()->chatBlockedParent = false;

  // The device's clock is two hours behind the server's.
  Spawn<PibbTime>("Clock")->Initialize(Clock::UtcNow() + TimeSpan::FromHours(2));
  // The server's clock reads two hours from now, so a silence that ends in three has an hour left.
  Moderate(sandbox::ModerationCode::Silence, Clock::UtcNow() + TimeSpan::FromHours(3));
  EXPECT_TRUE(chat->IsPlayerSilenced());
  typeAfterInterval("silenced");
  // This follows the refused line with no wait between them. It still goes out, so a silence stops
  // typed lines but not phrases, and a refused line does not use up the send interval.
  chat->ChatMsgSelected("Hello");
  // An hour ahead on the device, but an hour past on the server. Judged by the device's clock the
  // player would still be silenced.
  Moderate(sandbox::ModerationCode::Silence, Clock::UtcNow() + TimeSpan::FromHours(1));
  EXPECT_FALSE(chat->IsPlayerSilenced());
  typeAfterInterval("over on the server");
  // A silence without an end time counts as none, rather than as one that lasts forever.
  Moderate(sandbox::ModerationCode::Silence, std::nullopt);
  typeAfterInterval("silenced for no time");
  // The end time lies ahead here as well, so only the kind of action lets this line through.
  Moderate(sandbox::ModerationCode::Warn, Clock::UtcNow() + TimeSpan::FromHours(3));
  typeAfterInterval("warned");

  EXPECT_EQ(sent, (std::vector<std::pair<std::string, int>>{{"allowed", kTyped},
                                                            {"1", kPhrase},
                                                            {"over on the server", kTyped},
                                                            {"silenced for no time", kTyped},
                                                            {"warned", kTyped}}));
}

TEST_F(ChatTest, AYoungPlayerIsRemindedOfChatSafetyOnceAServerDay) {
  const auto popIns = Spawn<PopInsController>("PopIns");
  driver.Step();
  // Counts the queued pop-ins by their first label. Empty entries are skipped, and a pop-in counts
  // whether it is on the screen or still waiting.
  const auto reminders = [&] {
    int count = 0;
    for (const auto& popIn : popIns->Queued())
      count += popIn && popIn->FindInChildren<Label>()->Text() == "Chat Safety";
    return count;
  };
  const DateTime today = PibbTime::Time();
  const auto bornYearsAgo = [&](int years, int daysLater) {
    // Days are added to the birthday itself, so a positive `daysLater` makes the player younger:
    // 14 and 1 give someone whose fourteenth birthday is tomorrow.
    Info()->birthDate = DateTime(today.Year() - years, today.Month(), today.Day()) + TimeSpan::FromDays(daysLater);
  };
  // Fourteen today, or thirteen since yesterday but fourteen tomorrow: by the server's date.
  bornYearsAgo(14, 0);
  chat->ShowSafetyPopIn();
  EXPECT_EQ(reminders(), 0);
  bornYearsAgo(14, 1);
  chat->ShowSafetyPopIn();
  ASSERT_EQ(reminders(), 1);
  // Nothing was ahead of this reminder in the queue, so it counted as shown as soon as it was
  // asked for.
  EXPECT_TRUE(chat->IsChatWarningShown());
  // Seen today: not again, however young.
  bornYearsAgo(8, 0);
  chat->ShowSafetyPopIn();
  EXPECT_EQ(reminders(), 1);

  // One that waits behind another pop-in counts once it comes on the screen.
  Spawn<PibbTime>("Clock")->Initialize(Clock::UtcNow() + TimeSpan::FromDays(1));
  // The server's date has moved on a day, so the stored time belongs to yesterday and a reminder
  // is due again.
  EXPECT_FALSE(chat->IsChatWarningShown());
  chat->ShowSafetyPopIn();
  // The first reminder is still on the screen, so the second queues behind it and must not be
  // marked as shown yet. Otherwise a player who left now would miss the day's reminder.
  EXPECT_EQ(reminders(), 2);
  EXPECT_FALSE(chat->IsChatWarningShown());
  driver.Advance(10);
  EXPECT_FALSE(chat->IsChatWarningShown());
  // Nothing closes the first reminder here: it goes by itself, and only then does the second come
  // up and set the mark.
  driver.WaitUntil([&] { return reminders() == 1; }, "the first reminder to go");
  driver.Advance(1);
  EXPECT_TRUE(chat->IsChatWarningShown());
}

// A stored time that no clock can show, as an edited or damaged settings file may hold, counts as never shown.
TEST_F(ChatTest, AStoredReminderTimeOutOfRangeCountsAsNotShown) {
  // The key carries the world's name, so each world keeps its own mark. It has to match the key
  // the chat builds, or the loop would pass without testing anything.
  const std::string key = "IsChatWarningShown" + root->GetSession()->GetWorldName().Str();
  // A negative number, two that are far too large, the last being the greatest a signed 64-bit
  // integer holds, and a text that is no number at all.
  for (const char* stored : {"-5", "4611686018427387903", "9223372036854775807", "soon"}) {
    StoredSettings::SetString(key, stored);
    EXPECT_FALSE(chat->IsChatWarningShown()) << stored;
  }
  // A regular write replaces the damaged value, so the reminder works normally from then on.
  chat->SetChatWarningShown(true);
  EXPECT_TRUE(chat->IsChatWarningShown());
}

TEST_F(ChatTest, APhraseBarMergesItsCategoriesOfOneAggregateIdAndLeavesTheMenuAlone) {
  // The menu is shared, so the bar and the ids set below change the very structure that GetData
  // reads.
  const Ref<ChatRootObject>& menu = ChatService::ChatStructure();
  const auto bar = New<Chatbar>();
  bar->name = "Twice";
  bar->categories = {"Greetings", "Answers"};
  menu->Chatbars.Add(bar);
  // With one id for all of them, the bar's two categories must come back as a single entry.
  for (const auto& category : menu->Categories) category->aggregateId = "All";

  const auto first = chat->GetData("Twice");
  ASSERT_EQ(first.Count(), 1);
  EXPECT_EQ(first.At("All")->displayName, "Hello");
  // The phrases follow the order in which the bar names its categories: two greetings, then three
  // answers.
  EXPECT_EQ(first.At("All")->content, (List<String>{"Hello", "Goodbye", "Yes", "No", "Thanks"}));
  // Had the merge appended to the menu's own category, a second call would return more than five
  // phrases and the first category would have grown beyond its two.
  EXPECT_EQ(chat->GetData("Twice").At("All")->content, first.At("All")->content);
  EXPECT_EQ(menu->Categories[0]->content, (List<String>{"Hello", "Goodbye"}));
  // An unknown name yields an empty result, not a failure.
  EXPECT_TRUE(chat->GetData("No such bar").IsEmpty());
}

TEST_F(ChatTest, APhraseButtonSaysOnATapAndOpensItsSubPanelWhenHeld) {
  const auto row = Spawn<ChatPanel>("More", chat->Object());
  row->panelType = "sub";
  row->Object()->SetActive(false);
  const auto button = Spawn<ChatLongPressScript>("Play", chat->Object());
  // The object that a hold activates. It starts out inactive, so finding it active later shows
  // that the hold opened it.
  button->subPanel = row->Object();
  const auto emojiBar = Spawn<EmojiPanel>("EmojiBar", chat->Object());
  emojiBar->Object()->SetActive(false);
  const auto category = New<Category>();
  category->content = {"Thanks"};
  category->subPanel = "playMore";
  button->SetCategory(category);

  button->OnPointerDown(nullptr);
  // Released after 0.3 s the press is a tap and sends the phrase, here "Thanks" by its id "5".
  // Held for 0.6 s, as below, it opens the panel instead.
  driver.Advance(0.3f);
  button->OnPointerUp(nullptr);
  EXPECT_EQ(sent, (std::vector<std::pair<std::string, int>>{{"5", kPhrase}}));
  // Gets past the send interval, so that the unchanged count below is due to the hold and not to a
  // send refused for haste.
  driver.Advance(0.6f);
  button->OnPointerDown(nullptr);
  driver.Advance(0.6f);
  button->OnPointerUp(nullptr);
  EXPECT_EQ(sent.size(), 1u);
  ASSERT_TRUE(row->Object()->IsActive());
  EXPECT_EQ(row->Buttons().Select([](const auto& made) { return made->Name(); }), (List<String>{"Games", "Places"}));
  EXPECT_EQ(chat->currentSubChatPanel, row->Object());
  // The emoji bar coming back, as the letter keys go down, puts the sub-panel away.
  emojiBar->Object()->SetActive(true);
  EXPECT_FALSE(row->Object()->IsActive());
}

/// A pet's bubble from its template, under a canvas.
class ChatBubbleTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    Spawn<DownloadManager>("Downloads");
    bubble = Instantiate(Resources::Load<Template>("UI/Controls/SpeechBubble"))->GetComponent<ChatBubble>();
  }

  // Folds the bubble's state into one string to compare. A destroyed bubble reads as hidden, and
  // the emoji check comes before the label, whose text says nothing about an emoji.
  std::string Shown() {
    if (!bubble || !bubble->Object()->IsActive()) return "(hidden)";
    if (bubble->IsEmoji) return "(emoji)";
    return bubble->FindInChildren<Label>()->Text().Str();
  }

  // Weak, because the bubble destroys itself when its time is up; the tests read that from this
  // reference turning empty.
  Weak<ChatBubble> bubble;
};

TEST_F(ChatBubbleTest, ShowsAPhraseByItsIdAnEmojiByItsItemAndAnyOtherLineAsItStands) {
  const std::string smiley = std::to_string(sandbox::IdOf(server, "items", "Smiley").ToLong());
  const std::string table = std::to_string(sandbox::IdOf(server, "items", "Table").ToLong());
  // A number is translated only when it is the id of a phrase or of an emoji. "42" is no phrase
  // and Table is an item but no emoji, so both stay digits, and markup shows as typed.
  for (const auto& [line, shown] : std::vector<std::pair<std::string, std::string>>{{"91", "Will you be my friend?"},
                                                                                    {"Hello there", "Hello there"},
                                                                                    {"<b>bold</b>", "<b>bold</b>"},
                                                                                    {"42", "42"},
                                                                                    {table, table},
                                                                                    {smiley, "(emoji)"}}) {
    bubble->RenderChatMessage(String(line), false);
    driver.WaitUntil([&] { return Shown() != "(hidden)"; }, "the line " + line + " shows");
    EXPECT_EQ(Shown(), shown) << line;
    // Rich text stays off, or another player's line could restyle the bubble. The search includes
    // inactive objects, so it finds the label even when an emoji shows in its place.
    EXPECT_FALSE(bubble->FindInChildren<Label>(Inactive::Include)->IsRich());
  }
}

TEST_F(ChatBubbleTest, AppendsLinesAndGoesThreeSecondsAfterTheLastOne) {
  // The second argument appends to what is already shown; without it, as with "three" below, the
  // new line replaces the old ones.
  bubble->RenderChatMessage("one", true);
  bubble->RenderChatMessage("two", true);
  EXPECT_EQ(Shown(), "one\ntwo");
  driver.Advance(2);
  bubble->RenderChatMessage("three", false);
  EXPECT_EQ(Shown(), "three");
  // This is 4.9 s after the first two lines but only 2.9 s after the last, so each line restarts
  // the three seconds. Another 0.2 s goes past them, and the bubble is destroyed, not merely
  // hidden.
  driver.Advance(2.9f);
  EXPECT_TRUE(bubble);
  driver.Advance(0.2f);
  EXPECT_FALSE(bubble);
}

TEST_F(ChatBubbleTest, AMirroredBubbleKeepsItsTextReadable) {
  bubble->RenderChatMessage("hi", false, false);
  EXPECT_LT(bubble->Object()->LocalScale().x, 0);
  const auto text = bubble->FindInChildren<Label>()->Object();
  // The mirrored bubble has a negative x scale, so the label needs one too: the product of both is
  // what the reader sees.
  EXPECT_GT(text->LocalScale().x * bubble->Object()->LocalScale().x, 0);
}

/// Another player's line is no longer than the chat field lets one be typed, unless their client was altered: such a
/// line is cut, so that the bubble over their pet never covers the screen.
TEST_F(ChatBubbleTest, ALineLongerThanTheFieldTakesIsCutToAFewLines) {
  TestContent content;
  const Weak<SceneObject> canvas = content.Instantiate("{from: Kit/Screen}");
  const auto made =
      Instantiate(Resources::Load<Template>("UI/Controls/SpeechBubble"), canvas)->GetComponent<ChatBubble>();
  std::string words;
  for (int word = 0; word < 300; ++word) words += "hello ";
  // Only 32 characters but 31 lines, so a limit on length alone would let it through.
  const std::string breaks = "a" + std::string(30, '\n') + "b";
  for (const auto& [line, cut] : std::vector<std::pair<std::string, bool>>{
           {"Hello ben! How are you today? Shall we play at the arcade later on? See you soon!", false},
           {std::string(80, 'W'), false},
           {words, true},
           {std::string(400, 'x'), true},
           {breaks, true}}) {
    made->RenderChatMessage(String(line), false);
    // Gives the layout time to settle, since the size and the truncation are read from the
    // arranged label.
    driver.Advance(0.2f);
    const Vector2 size = UiRect::Of(made->Object())->Size();
    EXPECT_LE(size.x, 400) << line.size();
    EXPECT_LE(size.y, 220) << line.size();
    // The two lines that fit must come through whole, so a bubble that cuts too eagerly fails as
    // well.
    EXPECT_EQ(made->FindInChildren<Label>()->Arranged().truncated, cut) << line.size();
  }
}

}  // namespace
/// A pet near the top of the screen, with a long line said just before by another over the same spot: the pet's own
/// line cannot go above, so it goes aside or below, keeps off the pet, and its tail turns toward the pet's head.
TEST_F(ChatBubbleTest, ALineMovedOffAnotherKeepsOffItsPetAndPointsItsTailAtIt) {
  TestContent content;
  const auto eye = SceneObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  // The tag set above lets Camera::Main() find this camera when the test projects the pet onto the
  // screen.
  eye->AddComponent<Camera>();
  const Weak<SceneObject> canvas = content.Instantiate("{from: Kit/Screen}");
  canvas->SetName("Canvas");
  const Weak<SceneObject> pet = content.Instantiate("{position: [0, 1.6, 8]}");
  pet->AddComponent<MeshRenderer>()->SetMesh(content.MakeAsset<Mesh>("{box: [1, 1.2, 1]}"));
  const Weak<SceneObject> head = SceneObject::Create("Head");
  head->SetParent(pet);
  // Half the box's height of 1.2, which puts the head at the top of the pet, at a height of 1.6 +
  // 0.6 = 2.2.
  head->SetLocalPosition({0, 0.6f, 0});

  // Both bubbles follow the same head and so want the same spot. Only the one given a speaker has
  // a pet to keep clear of.
  const auto say = [&](const char* line, bool withPet) {
    const auto made =
        Instantiate(Resources::Load<Template>("UI/Controls/SpeechBubble"), canvas)->GetComponent<ChatBubble>();
    made->transformToFollow = head;
    if (withPet) made->speaker = pet;
    made->RenderChatMessage(String(line), false);
    driver.WaitUntil([&] { return made->Object()->IsActive(); }, line);
    return made;
  };
  const Weak<ChatBubble> earlier = say("This is a long line that was said first, over the very same spot", false);
  // Gives the earlier bubble a frame to take its place, so the second one finds the spot occupied.
  driver.Step();
  const Weak<ChatBubble> own = say("Hello there, how are you?", true);
  // Laid out a frame after it shows, it makes way from the next one on.
  driver.Advance(0.2f);

  const auto area = [&](const Weak<SceneObject>& object) { return UiRect::Of(object)->ScreenArea(); };
  const Camera& camera = *Camera::Main();
  const Vector3 top = camera.WorldToScreenPoint(head->Position());
  const Vector3 low = camera.WorldToScreenPoint(pet->Position() - Vector3{0.5f, 0.6f, 0});
  const Vector3 high = camera.WorldToScreenPoint(pet->Position() + Vector3{0.5f, 0.6f, 0});
  // The pet's outline on the screen, from the corners of its box at half its width and height from
  // the middle. Taking the smaller and the larger of each pair keeps the rectangle valid whichever
  // way the axes run.
  const Rect figure = Rect::FromMinMax({std::min(low.x, high.x), std::min(low.y, top.y)},
                                       {std::max(low.x, high.x), std::max(low.y, top.y)});
  const Rect line = area(own->Object());
  EXPECT_FALSE(line.Overlaps(area(earlier->Object())));
  EXPECT_FALSE(line.Overlaps(figure)) << "the line covers its pet";
  // The tail leans toward the head: it lies on the side of the bubble's middle that the head lies on, or at its top
  // when the bubble went below the head.
  const Rect tail = area(own->Object()->FindChild("Tail"));
  const float middle = line.x + line.width / 2;
  // With the head within a pixel of the middle, either side is right, so the check is skipped.
  if (std::abs(top.x - middle) > 1) EXPECT_EQ(tail.x + tail.width / 2 > middle, top.x > middle);
  // Both sides ask whether the YMax edge is the nearer one, first for the tail, then for the head.
  // For a bubble from 100 to 200 with the head at 230, the distances are 130 and 30, so the tail
  // must lie nearer 200.
  EXPECT_EQ(std::abs(tail.Center().y - line.y) > std::abs(tail.Center().y - line.YMax()),
            std::abs(line.y - top.y) > std::abs(line.YMax() - top.y))
      << "the tail is on the edge of the bubble nearer the head";
}

}  // namespace pelluna
