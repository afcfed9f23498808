/*
 * Drives the login from its first screen into the home, mostly through scripts that tap and type
 * as a player would while the sandbox server is told to delay or refuse single calls. What a
 * script cannot see is then read from the session, the remembered login, the stored settings or
 * the sandbox's own accounts. The LoginRules cases check plain rules without the fixture; the
 * LoginTest cases share Playing, which supplies the driver, the script player and the sandbox.
 */
#include "client/account/login/Login.h"

#include "client/account/login/RememberedLogin.h"
#include "client/account/login/SystemConfirmBirthMessageController.h"
#include "client/account/options/LoginOptions.h"
#include "client/services/items/DockServices.h"
#include "client/services/social/ChatService.h"
#include "client/services/social/FriendServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/SessionStage.h"
#include "client/shell/scrolling/VerticalScrollSnap.h"
#include "core/time/Clock.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/DropDown.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "sandbox/domains/Site.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/social/Mail.h"
#include "tests/client/account/Playing.h"
#include "tests/support/Failures.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {
namespace {

using LoginTest = Playing;

// Picks 4 March 2021, the date that the guest account tests expect to find in the player's data.
constexpr const char* kGiveBirthday =
    R"(tap "Month"; tap "March"; tap "Day"; tap "4"; tap "Year"; tap "2021"; tap "Okay")";
// Seen only after a successful sign-in, so the tests wait for it before they look at the session.
constexpr const char* kWelcomed = R"(see "Let's go!")";

TEST(LoginRules, OnlyAWellFormedNewerRevisionAsksForAnUpdate) {
  using enum Login::RevisionCondition;
  // The running revision is 10. A version needs a higher number and a true or false, in either
  // case and with empty parts skipped, as "11..False" shows; an equal number, a missing or odd
  // flag, or a third part leaves the client allowed without a notice.
  const std::pair<const char*, Login::RevisionCondition> cases[] = {
      {"11.true", NotifyAndExit}, {"11..False", AllowedButNotify},
      {"10.true", Allowed},       {"11", Allowed},
      {"x.true", Allowed},        {"11.yes", Allowed},
      {"11.true.1", Allowed},     {"", Allowed}};
  for (const auto& [version, condition] : cases)
    EXPECT_EQ(Login::ResolveClientRevision(version, 10), condition) << version;
}

TEST(LoginRules, RememberedCredentialsChooseTheLoginType) {
  // Type 1 is a user name in the form of a GUID, with or without braces and whatever the password;
  // 0 is nothing remembered; 2 is everything else, such as a GUID cut short or a password alone.
  const std::tuple<const char*, const char*, int> cases[] = {{"", "", 0},
                                                             {"0F8fad5b-d9cb-469f-a165-70867728950e", "", 1},
                                                             {"{0f8fad5b-d9cb-469f-a165-70867728950e}", "x", 1},
                                                             {"0f8fad5b-d9cb-469f-a165", "", 2},
                                                             {"", "secret", 2}};
  for (const auto& [userName, password, type] : cases) {
    RememberedLogin::Remember(userName, password);
    EXPECT_EQ(RememberedLogin::LoginType(), type) << userName;
  }
}

// Copies the names into a vector of std::string, so that they compare with a plain list and are
// printed when they differ.
std::vector<std::string> NamesOf(SessionStage stage) {
  const auto names = SessionStep::Names(stage);
  return {names.begin(), names.end()};
}

TEST(LoginRules, EachStageAddsItsServicesInTheirOrder) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(NamesOf(SessionStage::Login), (Names{"AnnouncementServices", "ChatService", "StatsService", "DockServices",
                                                 "ShopServices", "GUIStackController", "GUIDialogController"}));
  EXPECT_EQ(NamesOf(SessionStage::Welcome), (Names{"ProcessNotifiedAwards", "BreedingServices", "MessageServices",
                                                   "FriendServices", "SystemMessageServices", "ForcedLogout"}));
  {
    // A step registers itself when constructed and leaves when destroyed, so the inner block
    // decides how long "A" takes part.
    const SessionStep first(SessionStage::Welcome, 10, "A", [](SessionContext&, const Ref<PlxPlayer>&) {});
    EXPECT_EQ(NamesOf(SessionStage::Welcome)[0], "A") << "a tie goes by name";
  }
  EXPECT_EQ(NamesOf(SessionStage::Welcome)[0], "ProcessNotifiedAwards") << "a step leaves with its object";
}

TEST_F(LoginTest, AServiceThatFailsToJoinKeepsNeitherTheOthersNorTheStartUpBack) {
  // Static so that the step's lambda can use it without a capture, and set to 0 again because it
  // would keep its count if the test were repeated in one process.
  static int welcomed = 0;
  welcomed = 0;
  const SessionStep broken(SessionStage::Login, 35, "Broken",
                           [](SessionContext&, const Ref<PlxPlayer>&) { throw std::runtime_error("broken"); });
  const SessionStep counted(SessionStage::Welcome, 45, "Counted",
                            [](SessionContext& root, const Ref<PlxPlayer>& player) {
                              // The friends are there already, and the player is the one who signed in.
                              if (root.GetService<FriendServices>() && player) ++welcomed;
                            });
  // The failure has to be announced before the start; one caught failure is then expected below,
  // no more and no less.
  driver.ExpectFailure("adding Broken");
  Play("start as ada");
  EXPECT_EQ(TakeCaughtFailures(), 1);
  const auto root = BaseController::GetSessionContext();
  EXPECT_TRUE(root->GetService<ChatService>());
  EXPECT_TRUE(root->GetService<DockServices>());
  // Exactly one: the later stage ran in spite of the failure, and it did not run twice.
  EXPECT_EQ(welcomed, 1);
}

TEST_F(LoginTest, TheEndOfTheLoginTimelineWaitsForTheTutorialsSoThatAPlayerWithOneIsLedIntoIt) {
  // The list of tutorials answers only after the timeline has ended.
  Play("sandbox adds world tests/client/account/tutorials; sandbox delays GetQuestAllFromParent for 8");
  Play(R"(start; sign in ada sunshine; see "Let's go!"; advance 7)");
  EXPECT_FALSE(BaseController::GetSession()->isNewPlayer);
  Play("advance 12");
  // The late answer still counts: the player is led into the tutorial, and so no home is found
  // below.
  EXPECT_TRUE(BaseController::GetSession()->isNewPlayer);
  EXPECT_FALSE(FindInScene<HomeTheme>());
}

TEST_F(LoginTest, AnOptionalUpdateCanBeDeclinedAndAMandatoryOneEndsTheGame) {
  // The number is far above any running revision, so the flag after the dot alone decides between
  // an offer and an order.
  Sandbox().Live<sandbox::NewestClient>().version = "999999.false";
  Play(R"(start; see "Update Now!"; tap "Continue"; tap "I have an account")");
  EXPECT_FALSE(World::QuitRequested());

  Sandbox().Live<sandbox::NewestClient>().version = "999999.true";
  // After the only button of the mandatory notice the game quits, and the login behind it must not
  // become usable meanwhile.
  Play(R"(start; tap "Must Update Now!"; advance 1; cannot tap "Play!")");
  EXPECT_TRUE(World::QuitRequested());
}

TEST_F(LoginTest, NoFailureLeavesTheControlsDisabled) {
  // Set before the start, because these calls are made while the first screen is coming up.
  Play("sandbox refuses GetClientVersionInfo; sandbox refuses GetClientVersionInfo; sandbox refuses GetSiteFrame");
  Play("start; patience 60");

  Play("sandbox refuses RegisterPlayer; tap \"Play!\"");
  Play(kGiveBirthday);
  Play(R"(see "We could not create your account.*"; tap "Okay")");

  Play(R"(sandbox goes down; sign in ada sunshine; see "Cannot reach the game server!"; tap "Quit")");
  Play("sandbox comes back; sandbox refuses Login with 263; sign in ada sunshine");
  // Opening and closing the options shows that the controls work again after the refusal.
  Play(R"(see "Pelluna is in maintenance mode.*"; tap "Okay"; tap Corner/Options; tap Close)");
  Play(R"(sandbox refuses GetSlots; sign in ada sunshine; see "We could not load your game.*"; tap "Okay")");
  // The name and password were right, but the game did not load, so neither may be remembered.
  EXPECT_EQ(RememberedLogin::UserName(), "");

  // The blanks around the name are dropped before it is used and remembered, and a refused
  // GetSiteFrame does not hold the sign-in back.
  Play(R"(sandbox refuses GetSiteFrame; sign in " ada " sunshine)");
  Play(kWelcomed);
  EXPECT_EQ(RememberedLogin::UserName(), "ada");
  EXPECT_EQ(RememberedLogin::Password(), "sunshine");
}

// While the server has not answered a sign-in, the button, Return and a press that reaches the panel anyway begin no
// second one: the first goes on with its own session root and enters the home.
TEST_F(LoginTest, ASignInUnderWayTakesNoSecondOne) {
  Play(R"(start; tap "I have an account"; tap UserName; type "ada"; tap Password; type "sunshine")");
  Play(
      R"(sandbox delays Login for 4; tap "Log in"; advance 1; cannot tap "Log in"; cannot tap "Options"; press Return)");
  const Weak<SceneObject> root = SceneObject::Find(Login::kSessionRootName);
  // Stops the test here if there is no root, since comparing two empty references further down
  // would pass without meaning anything.
  ASSERT_TRUE(root);
  // Calls the handler directly, as a press would that got past the disabled button.
  FindInScene<Login>()->OnClickLogin();
  Play(R"(advance 1; cannot tap "Log in")");
  EXPECT_EQ(SceneObject::Find(Login::kSessionRootName), root);
  Play(R"(see "Let's go!"; arrive; sandbox received Login 1)");
  // The session that entered the home is the one that the first attempt began.
  EXPECT_EQ(BaseController::GetSessionContext()->Object(), root);
}

// Return presses the login button only where a tap would reach it: not through the message of a refusal, nor from the
// options' recovery key, open over the named-account panel.
TEST_F(LoginTest, ReturnSignsInOnlyWhereNothingLiesOverThePanel) {
  Play(R"(start; sign in ada moonshine; see "Wrong username or password!"; press Return; advance 1)");
  // Still the one refused attempt: Return did not sign in again through the message.
  Play(R"(sandbox received Login 1; tap "Okay")");
  Play(R"(tap Corner/Options; type wrong into Key; press Return; advance 1; see "Restore"; sandbox received Login 1)");
  // With the options closed Return works again, which shows that the earlier presses were held
  // back by what lay on top.
  Play(R"(tap Close; tap Password; press Control+A; type sunshine; press Return; see "Let's go!")");
}

// The keys alone sign in, on a 4:3 screen too: the focus starts in the name, Tab takes it to the password, and Return
// reaches the login button, which nothing covers.
TEST_F(LoginTest, TheKeysAloneSignIn) {
  Play(R"(start; resize 1024 768; tap "I have an account"; type ada; press Tab; type sunshine; press Return)");
  Play(kWelcomed);
  EXPECT_EQ(RememberedLogin::UserName(), "ada");
}

TEST_F(LoginTest, AnExpiredPasswordIsChangedBeforeSigningIn) {
  Play(R"(start; sandbox refuses Login with 302; sign in ada sunshine; see "The password on your*"; tap "Okay")");
  // Control+A selects what the previous attempt left in a field, so that typing replaces it.
  const auto attempt = [&](const char* current, const char* chosen, const char* again, const char* answer) {
    for (const auto& [field, text] : {std::pair("Current", current), {"Fresh", chosen}, {"Again", again}})
      Play(fmt::format("tap Body/{}; press Control+A; type {}", field, text));
    Play(fmt::format(R"(tap "Change"; see "{}"; tap "Okay")", answer));
  };
  // "rainbows" has eight characters but no digit, and "rainbo7" has a digit but only seven
  // characters; "rainbow7" meets both demands.
  attempt("sunshine", "rainbows", "rainbows", "Password must be at least*");
  attempt("sunshine", "rainbo7", "rainbo7", "Password must be at least*");
  attempt("sunshine", "rainbow7", "rainbow8", "*do not match.");
  attempt("rainbow7", "rainbow7", "rainbow7", "*cannot be the same.");
  attempt("sunshine", "rainbow7", "rainbow7", "Password Changed!");
  // Only the last attempt reached the server; the four before it were turned down by the client.
  Play("sandbox received ChangePassword 1; sign in ada rainbow7");
  Play(kWelcomed);
}

TEST_F(LoginTest, EachWayToAGuestAccountKeepsItsLoginType) {
  // The numbers are the login types: straight from the first screen, by way of the account panel,
  // and after the server refuses a named sign-in with 306.
  const std::pair<const char*, int> ways[] = {{R"(tap "Play!")", 4},
                                              {R"(tap "I have an account"; tap "I'm new!")", 5},
                                              {"sandbox refuses Login with 306; sign in grandma knitting", 3}};
  for (const auto& [steps, type] : ways) {
    // The restart keeps one way's session from leaking into the next.
    for (const char* part : {"restart", steps, kGiveBirthday, kWelcomed}) Play(part);
    const auto root = BaseController::GetSessionContext();
    EXPECT_EQ(root->loginType, type);
    // Only the refused named sign-in has a typed password to carry along; the other two ways leave
    // this empty.
    EXPECT_EQ(root->ssoPassword, type == 3 ? String("knitting") : String());
    EXPECT_EQ(root->SessionMgr()->password.Length(), 32);
    EXPECT_EQ(root->SessionMgr()->PlayerInfoTO()->birthDate, DateTime(2021, 3, 4));
    // The way in is kept on the session alone, while the device remembers an ordinary login for
    // the next start.
    EXPECT_EQ(RememberedLogin::LoginType(), SessionContext::cDefaultLogin);
  }
}

TEST_F(LoginTest, EitherButtonOfTheBirthdayGoesOnWithTheDateItShows) {
  // Cancel does not discard a chosen date: it goes on with 4 March 2021 just as Okay would, and
  // with no date if the lists were left untouched.
  const std::pair<const char*, std::optional<DateTime>> ways[] = {
      {R"(tap "Month"; tap "March"; tap "Day"; tap "4"; tap "Year"; tap "2021"; tap "Cancel")", DateTime(2021, 3, 4)},
      {R"(tap "Cancel")", std::nullopt}};
  for (const auto& [steps, date] : ways) {
    for (const char* part : {"restart", R"(tap "Play!")", steps, kWelcomed}) Play(part);
    EXPECT_EQ(BaseController::GetSessionContext()->SessionMgr()->PlayerInfoTO()->birthDate, date);
  }
}

TEST_F(LoginTest, ARecoveryKeyMakesThisTheAccountsDeviceUntilTheGameIsReset) {
  const PlxOID ada = SandboxRun::Of(driver).PlayerId("ada");
  Play(R"(start; see Promotion; tap Corner/Options; type wrong into Key; tap "Restore")");
  Play(R"(see "Your recovery key is invalid!"; tap "Cancel"; tap Key; press Control+A)");
  Play(fmt::format(R"(type "{}"; tap "Restore")", sandbox::AccountOf(Sandbox(), ada).recoveryKey));
  // With the account restored the screen no longer offers a sign-in, and "Play!" enters ada's game
  // instead of making a guest.
  Play(R"(see no "I have an account"; tap Close; tap "Play!")");
  Play(kWelcomed);
  EXPECT_EQ(BaseController::GetSession()->Player()->oid, ada);
  EXPECT_EQ(RememberedLogin::Password(), "");

  Play("start; tap Corner/Options");
  // A setting planted as a witness: the reset has to remove it, but must keep the choice of
  // server.
  StoredSettings::SetFloat("Master", 0.5f);
  FindInScene<LoginOptions>()->ClearCredentials();
  Play(R"(tap "Yes"; see "I have an account")");
  EXPECT_FALSE(StoredSettings::HasKey("Master"));
  EXPECT_TRUE(StoredSettings::HasKey("serverSelectionIndex"));
}

TEST_F(LoginTest, AModerationNoticeIsShownOnceItHasRunOutUntilItIsAcknowledged) {
  const PlxOID ada = SandboxRun::Of(driver).PlayerId("ada");
  // Stores a notice that runs out the given number of days from now; a negative number makes it
  // run out in the past.
  const auto moderate = [&](double days) {
    Sandbox().Transact([&] {
      const auto notice = New<PlxDodirDataTO>();
      notice->dodirActionID = PlxOID(4, PlxZqObjectTypes::DODIR_ACTION, 1, 1);
      notice->dodirMessage = "Please be kind in the chat.";
      notice->dodirExpiryDate = Clock::Now().AddDays(days);
      Sandbox().Saved().Of<sandbox::Moderation>(ada).notice = notice;
    });
  };
  // The notice has a day to go, so nothing is shown and no acknowledgement is sent.
  moderate(1);
  Play(R"(start as ada; see no "Please be kind*"; sandbox received ProcessDodirMessage 0; log out)");

  moderate(-1);
  Play(R"(start as ada; see "Chat System Notification"; see "Please be kind in the chat."; tap "Okay")");
  // One acknowledgement reached the server, and after it the next login stays quiet.
  Play("sandbox received ProcessDodirMessage 1; log out; start as ada; see no \"Please be kind*\"");
}

TEST_F(LoginTest, AnAccountIsDeletedOnlyWithItsPasswordAndTheGameThenEnds) {
  Play(R"(start as ada; tap "Options"; tap MeTab)");
  const auto attempt = [&](const char* password, const char* answer) {
    Play(R"(tap "Delete account"; type "ada" into UserName)");
    Play(fmt::format(R"(type "{}" into Password; tap "Delete"; see "{}"; tap "Okay")", password, answer));
  };
  attempt("moonshine", "Account Not Found");
  // A wrong password must leave both the game running and the account in place.
  EXPECT_FALSE(World::QuitRequested());
  EXPECT_TRUE(sandbox::FindPlayer(Sandbox(), "ada"));

  attempt("sunshine", "This account has been deleted.");
  EXPECT_TRUE(World::QuitRequested());
  EXPECT_FALSE(sandbox::FindPlayer(Sandbox(), "ada"));
}

TEST_F(LoginTest, TheBirthdayListsOfferOnlyTheDaysOfTheMonth) {
  Play(R"(start; tap "Play!"; see "Month")");
  const auto dialog = FindInScene<SystemConfirmBirthMessageController>();
  const auto list = [](const char* path) { return SceneObject::Find(path)->GetComponent<DropDown>(); };
  // Entry 0 of each list is its heading, so day 31 is entry 31 and February is entry 2.
  list("Lists/Day")->SetValue(31);
  list("Lists/Month")->SetValue(2);
  // The year is still on its heading, so there is no date yet.
  EXPECT_EQ(dialog->InputDate(), std::nullopt);
  list("Lists/Year")->SetValue(1);
  // The first year listed is 2024, a leap year, so day 31 comes down to 29; the next entry, 2023,
  // brings it to 28.
  EXPECT_EQ(dialog->InputDate(), DateTime(2024, 2, 29));
  list("Lists/Year")->SetValue(2);
  EXPECT_EQ(dialog->InputDate(), DateTime(2023, 2, 28));
  // From 2024 down to 1925 the list offers a hundred years.
  EXPECT_EQ(list("Lists/Year")->Options().back(), "1925");
}

TEST_F(LoginTest, TheBirthdayWheelsDoLikewise) {
  Play(R"(use touch; start; tap "Play!"; see "January"; cannot tap "Okay"; screenshot birthday-wheels)");
  const auto dialog = FindInScene<SystemConfirmBirthMessageController>();
  const auto wheel = [](const char* path) { return SceneObject::Find(path)->GetComponent<VerticalScrollSnap>(); };
  // The wheels have no heading and count from 0, so element 30 is day 31 and element 1 of the
  // months is February.
  wheel("Wheels/Day")->GoToElement(30);
  Play(R"(drag Wheels/Month to Cake for 0.1; advance 3)");
  EXPECT_GT(dialog->InputDate()->Month(), 1);
  wheel("Wheels/Month")->GoToElement(1);
  // February 2024 has no day 31, so the day wheel falls back to 29.
  Play(R"(see "29"; see "February")");
  EXPECT_EQ(dialog->InputDate(), DateTime(2024, 2, 29));
  // March offers 31 days again, but the day stays at 29 instead of returning to 31, as the last
  // date shows.
  wheel("Wheels/Month")->GoToElement(2);
  EXPECT_EQ(wheel("Wheels/Day")->ElementsLength(), 31);
  wheel("Wheels/Year")->Snaptolast();
  EXPECT_EQ(dialog->InputDate(), DateTime(1924, 3, 29));
}

}  // namespace
}  // namespace pelluna
