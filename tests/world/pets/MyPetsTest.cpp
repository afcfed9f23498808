/*
 * Checks the my-pets window and what surrounds it: how pets are sorted, filtered and paged, what a
 * list row shows, how a daycare request travels, and the texts of certificates, generations and
 * hearts. Pure text and sorting functions are called directly, while rows and windows are spawned
 * with their fields set by name and run against the fixture's server. The tests that need a player
 * build on SignedIn, which must put its session in place before any component asks who is signed
 * in. Requests and pictures finish later, so those tests run time or settle before they look at
 * the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/dialogs/SystemMessageObject.h"
#include "client/shell/hud/Tooltip.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "tests/client/support/ServiceFixture.h"
#include "tests/world/pets/SetField.h"
#include "tools/content/TestContent.h"
#include "world/pets/babies/DaycareWindow.h"
#include "world/pets/babies/MyBabiesController.h"
#include "world/pets/mypets/MyPetsCert.h"
#include "world/pets/mypets/MyPetsController.h"
#include "world/pets/mypets/MyPetsListItem.h"
#include "world/pets/mypets/MyPetsListView.h"
#include "world/pets/mypets/PetFeatureController.h"
#include "world/pets/mypets/PetList.h"
#include "world/pets/panels/TopHeartButton.h"

namespace pelluna {
namespace {

using Pets = PetListBase::Pets;

// The task counts are how many growth tasks a baby or a kid of the species needs; the growth
// tooltip shows them after the slash, and a kid with 8 of 8 may grow.
Ref<PlxAvatar> Species(const char* name, int babyTasks = 5, int kidTasks = 8, bool breedable = true) {
  const auto species = New<PlxAvatar>();
  species->name = name;
  species->babyTasks = static_cast<int16_t>(babyTasks);
  species->kidTasks = static_cast<int16_t>(kidTasks);
  species->isBreedable = breedable;
  return species;
}

// The default species is made anew at each call, so changing one pet's species does not touch
// another's.
Ref<PlxPlayerAvatar> Pet(int number, const char* name, int16_t stage = PlxAvatar::STATE_ADULT,
                         Ref<PlxAvatar> species = Species("Puppy")) {
  const auto pet = MakePet(number);
  pet->name = name;
  pet->state = stage;
  pet->avatar = species;
  return pet;
}

// Joins the names in list order with single spaces, so one comparison checks both which pets are
// there and their order. No pets give an empty string.
std::string Names(const Pets& pets) {
  std::string names;
  for (const auto& pet : pets) names += (names.empty() ? "" : " ") + std::string(pet->name.View());
  return names;
}

/// Components ask the root's own manager who is signed in.
class SignedIn : public ServiceFixture {
 protected:
  // The components look the player up in the session, so the login goes in here, before a derived
  // fixture spawns anything.
  void SetUp() override {
    ServiceFixture::SetUp();
    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = ada;
    login->playerInfoTO = New<PlxPlayerInfoTO>();
    context->SessionMgr()->SetSessionStatus(login);
  }
};

// Lists.

class PetListTest : public SignedIn {
 protected:
  // The times cover each case of the sort: pet 2 is active, pets 1 and 4 share a time, pet 3 is
  // later than both, and pet 5 has none.
  void SetUp() override {
    SignedIn::SetUp();
    ada->activePlayerAvatar = pets[1];
    pets[0]->lastPlay = DateTime(2024, 5, 1);
    pets[2]->lastPlay = DateTime(2024, 5, 20);
    pets[3]->lastPlay = DateTime(2024, 5, 1);
    list = SpawnInactive<PetList>();
  }

  Pets pets{Pet(1, "Ada's Rex"), Pet(2, "Bo"), Pet(3, "Cleo", PlxAvatar::STATE_KID, Species("Kitten")), Pet(4, "Dot"),
            Pet(5, "Ed")};
  Weak<PetList> list;
};

TEST_F(PetListTest, ActivePetFirstLatestNextEqualTimesInOrderNeverPlayedLast) {
  // Bo leads as the active pet, then Cleo with May 20. Rex and Dot tie on May 1 and keep the order
  // they came in, and Ed, never played with, ends the list.
  EXPECT_EQ(Names(list->SortAvatars(pets, {})), "Bo Cleo Ada's Rex Dot Ed");
  // The active pet is played with now; one never played with keeps no time, which its row would show as a day.
  EXPECT_GT(*pets[1]->lastPlay, DateTime(2024, 6, 1));
  EXPECT_FALSE(pets[4]->lastPlay);
}

TEST_F(PetListTest, SearchIgnoresCaseAndLooksAtTheSpecies) {
  // Only the species Kitten contains these letters, none of the names do, so Cleo is found through
  // her species alone.
  EXPECT_EQ(Names(list->SortAvatars(pets, "KITT")), "Cleo");
  EXPECT_EQ(Names(list->SortAvatars(pets, "rex")), "Ada's Rex");
  EXPECT_EQ(Names(list->SortAvatars(pets, "zebra")), "");
}

TEST_F(PetListTest, BreedingListKeepsGrownPetsWithKindlesOfBreedableSpecies) {
  // Each of the others fails on one point: Cleo is a kid, Dot's species is not breedable, and Bo
  // and Ed are given no breed value.
  pets[0]->breed = 2;
  pets[2]->breed = 2;  // a kid
  pets[3]->breed = 1;
  pets[3]->avatar = Species("Rock", 5, 8, false);
  list->showBreedingUI = true;
  EXPECT_EQ(Names(list->SortAvatars(pets, {})), "Ada's Rex");
  // The static filter must agree with the list's own breeding mode, as both choose pets for the
  // same purpose.
  EXPECT_EQ(Names(PetListBase::OfType(pets, PetListBase::GetAvatarsType::Breedable, {})), "Ada's Rex");
}

// Three babies share one home but differ in state: Fay has a parent item, Gus has none, and Hal
// has one but is in daycare.
TEST_F(PetListTest, TypesPickTheirLifeStages) {
  const PlxOID home = PropertyId(1);
  const auto crib = Pet(6, "Fay", PlxAvatar::STATE_BABY);
  crib->buildingID = home;
  crib->parentID = ItemId(1);
  const auto loose = Pet(7, "Gus", PlxAvatar::STATE_BABY);
  loose->buildingID = home;
  const auto away = Pet(8, "Hal", PlxAvatar::STATE_BABY);
  away->buildingID = home;
  away->parentID = ItemId(2);
  away->daycareType = 1;
  Pets all = pets;
  for (const auto& baby : {crib, loose, away}) all.Add(baby);
  using Type = PetListBase::GetAvatarsType;
  // The plain baby type wants a baby that is in the home, held by an item and not away. The type
  // for all states drops the last two conditions and so finds Gus and Hal as well.
  EXPECT_EQ(Names(PetListBase::OfType(all, Type::Baby, home)), "Fay");
  EXPECT_EQ(Names(PetListBase::OfType(all, Type::BabyAllStates, home)), "Fay Gus Hal");
  // Cleo is listed although this test gives her no building.
  EXPECT_EQ(Names(PetListBase::OfType(all, Type::Kid, home)), "Cleo");
  EXPECT_EQ(PetListBase::OfType(all, Type::All, home).Count(), 8);
}

TEST_F(PetListTest, PagesRoundUpAndThereIsAlwaysOne) {
  // A page holds five pets: 5 still fit on one, 6 need a second and 11 a third. An empty list
  // keeps one page, so page 0 exists even then.
  for (const auto& [count, pages] : {std::pair{0, 1}, {5, 1}, {6, 2}, {11, 3}}) {
    Pets some;
    for (int i = 0; i < count; ++i) some.Add(Pet(i + 1, "P"));
    // The same list is filled again for each count, so the page count must be worked out afresh
    // and not added to.
    list->InitPageInfo(some);
    EXPECT_EQ(list->NumberOfPages(), pages) << count;
    EXPECT_EQ(list->CurrentPage(), 0);
  }
}

TEST_F(PetListTest, ListViewPutsTheOldestFirstAndUndatedLast) {
  const auto view = SpawnInactive<MyPetsListView>();
  // Bo and Ed share the earliest date and keep their order, Dot follows with 2022 and Rex with
  // 2023. Cleo gets no date and so comes last.
  pets[0]->createTS = DateTime(2023, 1, 1);
  pets[1]->createTS = DateTime(2021, 1, 1);
  pets[3]->createTS = DateTime(2022, 1, 1);
  pets[4]->createTS = DateTime(2021, 1, 1);
  EXPECT_EQ(Names(view->ListViewSort(pets, {})), "Bo Ed Dot Ada's Rex Cleo");
  EXPECT_EQ(Names(view->ListViewSort(pets, "nobody")), "");
}

TEST(ListViewDragTest, AClearDragOfMoreThanTheThresholdPages) {
  const auto view = SpawnInactive<MyPetsListView>();
  // The result is the number of pages to move. The threshold itself does not count: 101 to the
  // left moves one page on, exactly 100 moves none.
  EXPECT_EQ(view->DragStep({-101, 0}), 1);
  EXPECT_EQ(view->DragStep({-100, 0}), 0);
  EXPECT_EQ(view->DragStep({120, 10}), -1);
  // A vertical drag pages as well, with the sign the other way round: positive y goes on, negative
  // y goes back.
  EXPECT_EQ(view->DragStep({0, 150}), 1);
  EXPECT_EQ(view->DragStep({5, -150}), -1);
  // Both directions are long here and nearly equal, so the drag is not clear and no page turns,
  // although 110 is above the threshold.
  EXPECT_EQ(view->DragStep({110, 100}), 0);
}

// Rows.

TEST(ListRowTest, GrowthTooltipCountsTasksAndTheBonusUntilTheBabyMayGrow) {
  const auto baby = Pet(1, "Bub", PlxAvatar::STATE_BABY, Species("Puppy", 5, 8));
  // With 3 of 5 tasks done the baby may not grow yet, so the bonus line is there; 37 growth points
  // show in it as 7 of 15.
  baby->babyTasks = 3;
  baby->growthPoints = 37;
  EXPECT_EQ(MyPetsListItem::GrowthTooltip(*baby), "Growth Moments:\n3/5\nBonus Growth:\n7/15");
  // Six tasks are more than the five needed: the count stops at 5/5 and the bonus line goes, as
  // the baby may now grow.
  baby->babyTasks = 6;
  EXPECT_EQ(MyPetsListItem::GrowthTooltip(*baby), "Growth Moments:\n5/5");
  const auto kid = Pet(2, "Kit", PlxAvatar::STATE_KID, Species("Puppy", 5, 8));
  // A kid is counted by its own tasks against the species' kid tasks, and has no bonus line.
  kid->kidTasks = 2;
  EXPECT_EQ(MyPetsListItem::GrowthTooltip(*kid), "Growth Moments:\n2/8");
}

TEST(DaycareTextTest, RowsAndSignsCountDownToTheReturn) {
  struct Row {
    TimeSpan left;
    const char* row;
    const char* sign;
  };
  // The wording changes between 58 and 59 seconds. From there on hours and minutes are shown and
  // the seconds dropped, not rounded: 59 seconds read 00:00, and 7 hours 59 minutes 30 seconds
  // read 07:59. The row and the sign change at the same point but differ in punctuation and
  // spacing.
  const Row rows[] = {
      {TimeSpan::FromSeconds(30), "Coming back from daycare.", "Coming back from daycare"},
      {TimeSpan::FromSeconds(58), "Coming back from daycare.", "Coming back from daycare"},
      {TimeSpan::FromSeconds(59), "00:00 ", "00 : 00"},
      {TimeSpan::FromMinutes(65), "01:05 ", "01 : 05"},
      {TimeSpan::FromSeconds(7 * 3600 + 59 * 60 + 30), "07:59 ", "07 : 59"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(MyPetsListItem::DaycareText(row.left), row.row);
    EXPECT_EQ(DaycareSign::Text(row.left), row.sign);
  }
}

class ListRowPictureTest : public SignedIn {};

TEST_F(ListRowPictureTest, RefillingARowSettlesThePictureUnderWayAndDropsItsCamera) {
  const auto row = Spawn<MyPetsListItem>("Row");
  Deferred<> first;
  row->SetAvatarData(Pet(41, "Nia"), first);
  // The camera must be there now, or its absence at the end would prove nothing.
  ASSERT_TRUE(row->DisposableCamera());
  row->ClearData();
  // Clearing the row settles the waiting work at once, without a frame in between, so whoever
  // waits for the row is not left waiting.
  EXPECT_TRUE(first.GetPromise().IsRejected());
  Deferred<> second;
  row->SetAvatarData(Pet(42, "Oto"), second);
  Settle();
  // The species has no model, so the second picture fails too, and says so: the page is not held up.
  EXPECT_TRUE(second.GetPromise().IsRejected());
  EXPECT_FALSE(row->DisposableCamera());
  // A failed picture does not undo the filling: the row still holds its new pet.
  EXPECT_EQ(row->GetPlayerAvatar()->name, "Oto");
}

TEST_F(ListRowPictureTest, ARowRefilledForAPetThatStayedHomeShowsItsDaycareButtonUnfaded) {
  server->On<PlxGetAvatarItemsSvc>([](const auto&, auto&) {});  // nobody wears a stroller
  const auto row = Spawn<MyPetsListItem>("Row");
  const auto button = Spawn<Button>("Daycare", row->Object());
  SetField(*row, "dayCareButton", button);
  const auto went = Pet(43, "Kit", PlxAvatar::STATE_KID);
  // It went just now, which is today at any hour; half an hour ago is yesterday just after midnight.
  went->daycareEndDate = PibbTime::Time().AddMinutes(RootConst::minutesInDaycare);
  row->SetAvatarData(went, nullptr);
  Settle();
  // Half the alpha marks a kid that has already been to daycare today.
  EXPECT_FLOAT_EQ(button->Colors().normal.a, 0.5f);
  // The same row and button serve the next pet, so the fading must be taken back; a row that only
  // ever fades would leave Kat's button at 0.5.
  row->ClearData();
  row->SetAvatarData(Pet(44, "Kat", PlxAvatar::STATE_KID), nullptr);
  Settle();
  EXPECT_TRUE(button->Object()->IsActiveSelf());
  EXPECT_FLOAT_EQ(button->Colors().normal.a, 1);
}

TEST_F(ListRowPictureTest, TheActiveKidsDaycareNoteGoesWithItsKid) {
  server->On<PlxGetAvatarItemsSvc>([](const auto&, auto&) {});
  const auto row = Spawn<MyPetsListItem>("Row");
  const auto note = SceneObject::Create("KidDaycareMark", row->Object());
  // Starts hidden, so that the row itself must show it for the active kid.
  note->SetActive(false);
  SetField(*row, "activeKidDayCare", Weak<SceneObject>(note));
  const auto kid = Pet(45, "Kit", PlxAvatar::STATE_KID);
  // The note is for the active pet only, so the kid is made active before the row is filled.
  ada->activePlayerAvatar = kid;
  row->SetAvatarData(kid, nullptr);
  Settle();
  EXPECT_TRUE(note->IsActiveSelf()) << "An active kid with tasks left may go to daycare";

  row->ClearData();
  row->SetAvatarData(Pet(46, "Rex"), nullptr);
  Settle();
  EXPECT_FALSE(note->IsActiveSelf()) << "The next pet in the row is no kid";

  row->ClearData();
  // Brings the note back first, so that the last check sees it go because of the change of stage
  // and not because of a refill.
  row->SetAvatarData(kid, nullptr);
  Settle();
  // The state is set before the event is raised, so a listener that reads the pet finds it grown.
  kid->state = PlxAvatar::STATE_ADULT;
  kid->OnPlayerAvatarStateChange.Raise(PlxAvatar::STATE_KID, PlxAvatar::STATE_ADULT, ada->oid);
  Settle();
  EXPECT_FALSE(note->IsActiveSelf()) << "The kid grew up";
}

// The window.

class DaycareRequestTest : public SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    kid = Pet(2, "Kit", PlxAvatar::STATE_KID);
    // The answer is built when the request comes, so it holds whatever kid refers to at that
    // moment.
    server->On<PlxGetPlayerAvatarsSvc>([this](const auto&, auto& answer) { answer.avatars = {Pet(1, "Rex"), kid}; });
    Await(ada->GetPlayerAvatars());
    // From here on the tests use the record that the player holds, which need not be the object
    // that the server put in its answer.
    kid = ada->GetAvatar(PetId(2));
    window = SpawnInactive<MyPetsController>("MyPets");
  }
  TestContent content;
  Ref<PlxPlayerAvatar> kid;
  Weak<MyPetsController> window;
};

TEST_F(DaycareRequestTest, TheRequestGoesOutASecondLaterEvenWhenTheWindowHasClosed) {
  server->On<PlxSendAvatarToDaycareSvc>([this](const auto& request, auto& answer) {
    // The answer carries a new record, and daycare is set on that one alone. The player's pet can
    // be in daycare at the end only if the answer was taken over.
    answer.playerAvatar = New<PlxPlayerAvatar>(kid);
    answer.playerAvatar->daycareType = 1;
  });
  window->OnOkaySendClicked(kid);
  // The window goes before the delay is over, so the waiting request must not depend on it.
  DestroyNow(window->Object());
  RunSeconds(0.5f);
  // Half a second in, nothing may have been sent; at 1.2 seconds in all, exactly one request must
  // have been.
  EXPECT_TRUE(server->Sent<PlxSendAvatarToDaycareSvc>().IsEmpty());
  RunSeconds(0.7f);
  Settle();
  ASSERT_EQ(server->Sent<PlxSendAvatarToDaycareSvc>().Count(), 1);
  EXPECT_EQ(server->Sent<PlxSendAvatarToDaycareSvc>().First()->playerAvatarID, PetId(2));
  EXPECT_TRUE(ada->GetAvatar(PetId(2))->InDaycare());
}

// At the end the session's collections take their listeners off the bus as the session goes, while the bus still has
// them, so that no removal finds its channel gone.
TEST_F(DaycareRequestTest, WhatThePetsListenToGoesOffTheBusBeforeTheBusIsEmptied) {
  std::vector<std::string> warnings;
  {
    // The listener writes into the vector above and ends with this block, so it hears only what
    // the reset logs. Errors count too, being above the warning level.
    const Log::Listener log([&](Log::Level level, std::string_view line) {
      if (level >= Log::Level::Warning) warnings.emplace_back(line);
    });
    Reset::All();
  }
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(DaycareRequestTest, ARefusalForWantOfMoneySaysSo) {
  server->RefuseNext<PlxSendAvatarToDaycareSvc>(PlxUserAC::INSUFFICIENT_FUNDS);
  window->OnOkaySendClicked(kid);
  // Long enough for the delayed request to go out and be refused.
  RunSeconds(1.2f);
  Settle();
  const auto message = SystemMessageManager::CurrentMessage();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->contentText, "Insufficient funds.");
  // A refused request leaves the pet as it was: at home.
  EXPECT_FALSE(ada->GetAvatar(PetId(2))->InDaycare());
}

// Certificates, babies and hearts.

TEST(CertificateTest, DetailsNameTheSpeciesAndTheDates) {
  const auto pet = Pet(1, "Rex", PlxAvatar::STATE_ADULT, Species("Puppy"));
  pet->avatar->description = "Always ready to play";
  pet->createTS = DateTime(2021, 3, 5);
  pet->birthDay = DateTime(2021, 3, 1);
  // The creation date is written with its year and the birthday without.
  EXPECT_EQ(MyPetsCert::Details(*pet, DateTime(2024, 6, 1)), "Always ready to play on Mar 5, 2021 born on Mar 1");
  pet->createTS.reset();
  // Without a creation date the date passed in takes its place, here Jun 1, 2024; the birthday is
  // not affected.
  EXPECT_EQ(MyPetsCert::Details(*pet, DateTime(2024, 6, 1)), "Always ready to play on Jun 1, 2024 born on Mar 1");
}

TEST(CertificateTest, APetsNameCannotLeadOutOfThePicturesOrIntoTheNamePattern) {
  EXPECT_EQ(MyPetsCert::FileName("Rex"), "RexCert");
  // Slashes, braces and the double dots are dropped, while the single dot before config stays.
  // With the braces gone, the 0 is an ordinary character and no longer a placeholder.
  EXPECT_EQ(MyPetsCert::FileName("../../.config/{0}x"), ".config0xCert");
  EXPECT_EQ(MyPetsCert::FileName("a\\b/c:d"), "abcdCert");
}

TEST(StrollerBabyTest, TheBabyRidesInTheFirstStrollerAndNotInAHat) {
  const auto baby = Pet(5, "Bub", PlxAvatar::STATE_BABY);
  baby->buildingID = PropertyId(1);
  // Not zero, so that the reset to 0 in the result can be told from a value that was merely
  // copied.
  baby->parentOrdinal = 3;
  const auto hat = MakeItem(20);
  hat->item = New<PlxItem>();
  const auto stroller = MakeItem(21);
  stroller->item = New<PlxItem>();
  const auto category = New<PlxItemCategory>();
  category->name = "Strollers";
  stroller->item->itemCategories = {category};
  // The hat comes first and has no categories, so the stroller has to be found by its category and
  // not by its place in the list.
  const auto riding = MyBabiesController::InStroller(baby, {hat, stroller});
  ASSERT_TRUE(riding);
  // The result is a separate record for showing the baby: held by the stroller, in no building, at
  // ordinal 0.
  EXPECT_EQ(riding->parentID, ItemId(21));
  EXPECT_TRUE(riding->buildingID.IsNone());
  EXPECT_EQ(riding->parentOrdinal, 0);
  EXPECT_EQ(baby->parentOrdinal, 3);  // the shared record waits for the server
  // With no stroller among the items there is no riding baby, and the result is null.
  EXPECT_FALSE(MyBabiesController::InStroller(baby, {hat}));
  EXPECT_FALSE(MyBabiesController::InStroller(baby, {}));
}

TEST(GenerationTest, OrdinalsAsWritten) {
  // A generation of 0 reads like the first one.
  for (const auto& [value, text] : {std::pair{0, "1st Generation"},
                                    {1, "1st Generation"},
                                    {2, "2nd Generation"},
                                    {3, "3rd Generation"},
                                    {4, "4th Generation"},
                                    {21, "21th Generation"}})
    EXPECT_EQ(PetFeatureController::GenerationText(value), text);
}

TEST(HeartTest, TheBonusIsFivePercentAHeart) {
  // Three hearts give 3 x 5 = 15%, and the next heart would make it 20%.
  EXPECT_EQ(*TopHeartButton::BonusText("3"),
            "Current Pet Care Bonus: 15% \nFill another Pet Care Heart for:  20% \nBonus applied to PibbCash from "
            "games and Family Score points!");
  EXPECT_TRUE(
      TopHeartButton::BonusText("0")->StartsWith("Current Pet Care Bonus: 0% \nFill another Pet Care Heart for:  5% "));
  // The whole text must be a number. Words, an empty text or a number with something after it give
  // no bonus text instead of counting as zero.
  EXPECT_FALSE(TopHeartButton::BonusText("three"));
  EXPECT_FALSE(TopHeartButton::BonusText(""));
  EXPECT_FALSE(TopHeartButton::BonusText("3x"));
}

}  // namespace
}  // namespace pelluna

namespace pelluna {
namespace {

/// The window's pet-action buttons and marks, without the rest of the window.
class SideButtonsTest : public SignedIn {
 protected:
  // Buttons and marks carry the name of the field they fill, which is how Showing finds them. They
  // start hidden, so what shows later was turned on by the window.
  void SetUp() override {
    SignedIn::SetUp();
    ada->activePlayerAvatar = Pet(1, "Rex");
    window = SpawnInactive<MyPetsController>("MyPets");
    for (const char* name :
         {"growBabyButton", "growKidButton", "playWithBabyButton", "placeBabyButton", "dayCareButton"}) {
      const auto button = Spawn<Button>(name, window->Object());
      button->Object()->SetActive(false);
      SetField(*window, name, button);
    }
    for (const char* name : {"inStroller", "hasStroller"}) {
      const auto mark = SceneObject::Create(name, window->Object());
      mark->SetActive(false);
      SetField(*window, name, mark);
    }
  }

  /// The buttons and marks that show, in the order of the fields.
  std::string Showing() const {
    std::string shown;
    for (const char* name : {"growBabyButton", "growKidButton", "playWithBabyButton", "placeBabyButton",
                             "dayCareButton", "inStroller", "hasStroller"}) {
      // Looks at each object's own flag, since the window above them stays inactive throughout.
      if (window->Object()->FindChild(name)->IsActiveSelf()) shown += (shown.empty() ? "" : " ") + std::string(name);
    }
    return shown;
  }

  // An item with a single category, whose name is what tells a stroller, a swing and a crib apart.
  static Ref<PlxItem> Holder(const char* category) {
    const auto item = New<PlxItem>();
    const auto kind = New<PlxItemCategory>();
    kind->name = category;
    item->itemCategories = {kind};
    return item;
  }

  Weak<MyPetsController> window;
};

TEST_F(SideButtonsTest, WhatHoldsABabyOrAKidDecidesItsButtons) {
  const auto baby = Pet(2, "Bub", PlxAvatar::STATE_BABY, Species("Puppy", 5, 8));
  // A baby that nothing holds gets no button at all, whereas a kid that nothing holds may go to
  // daycare.
  window->CheckDayCareButton(baby, {});
  EXPECT_EQ(Showing(), "");
  window->CheckDayCareButton(baby, {Holder("Strollers")});
  EXPECT_EQ(Showing(), "inStroller");
  // Hidden by hand, so that the next check sees only what its own call turns on.
  window->Object()->FindChild("inStroller")->SetActive(false);
  window->CheckDayCareButton(baby, {Holder("Swings")});
  EXPECT_EQ(Showing(), "");
  // Only the crib offers both playing and daycare; in a swing the baby has neither.
  window->CheckDayCareButton(baby, {Holder("Cribs")});
  EXPECT_EQ(Showing(), "playWithBabyButton dayCareButton");

  const auto kid = Pet(3, "Kit", PlxAvatar::STATE_KID, Species("Puppy", 5, 8));
  window->Object()->FindChild("playWithBabyButton")->SetActive(false);
  window->Object()->FindChild("dayCareButton")->SetActive(false);
  // A stroller has its own mark for a kid, and takes the place of the daycare button.
  window->CheckDayCareButton(kid, {Holder("Strollers")});
  EXPECT_EQ(Showing(), "hasStroller");
  window->Object()->FindChild("hasStroller")->SetActive(false);
  window->CheckDayCareButton(kid, {});
  EXPECT_EQ(Showing(), "dayCareButton");
}

TEST_F(SideButtonsTest, APetThatWentTodayHasAFadedButDaycareButtonThatStillWorks) {
  const auto kid = Pet(3, "Kit", PlxAvatar::STATE_KID, Species("Puppy", 5, 8));
  // It went just now, which is today at any hour; half an hour ago is yesterday just after midnight.
  kid->daycareEndDate = PibbTime::Time().AddMinutes(RootConst::minutesInDaycare);
  window->CheckDayCareButton(kid, {});
  const auto button = window->Object()->FindChild("dayCareButton")->GetComponent<Button>();
  // The fading is only a look: the button still takes presses.
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_FLOAT_EQ(button->Colors().normal.a, 0.5f);
  // The next pet, which has not been today, gets the button as it was.
  window->CheckDayCareButton(Pet(4, "Kat", PlxAvatar::STATE_KID, Species("Puppy", 5, 8)), {});
  EXPECT_FLOAT_EQ(button->Colors().normal.a, 1);
}

TEST_F(SideButtonsTest, AKidThatHasGrownEnoughMayGrowInsteadOfGoingToDaycare) {
  const auto kid = Pet(3, "Kit", PlxAvatar::STATE_KID, Species("Puppy", 5, 8));
  // Eight of the eight tasks that its species asks for.
  kid->kidTasks = 8;
  window->ShowGrowButton(kid);
  EXPECT_EQ(Showing(), "growKidButton");
  // In daycare the kid may not grow, however many tasks it has done. Nothing is hidden by hand
  // here, so the call itself must take the button away again.
  kid->daycareType = 1;
  window->ShowGrowButton(kid);
  EXPECT_EQ(Showing(), "");
}

// A hint shows only while the pointer rests on what carries it, so that must take the pointer: a mark drawn to let
// presses through to what lies under it would never show its hint.
TEST_F(SignedIn, EveryHintOfTheWindowAndItsRowsCanBeReached) {
  const TestContent content;
  for (const char* path : {"UI/Controls/MyPets/MyPets", "UI/Controls/MyPets/MyPetsListItem"}) {
    const auto holder = SceneObject::Create("Holder");
    // The copy is made under an inactive holder and so is not active in the scene, which is why
    // the search below has to include inactive objects.
    holder->SetActive(false);
    const auto window = Instantiate(Resources::Load<Template>(path), holder);
    ASSERT_TRUE(window) << path;
    const auto hints = window->FindAllInChildren<Tooltip>(Inactive::Include);
    // Without a single hint the loop would check nothing and the test would pass for no reason.
    EXPECT_FALSE(hints.empty()) << path;
    for (const auto& hint : hints) {
      // The graphic has to sit on the same object as the hint; one on a child is not looked for.
      const auto graphic = hint->Object()->GetComponent<Graphic>();
      EXPECT_TRUE(graphic && graphic->IsHittable())
          << path << ": " << hint->Object()->Name().View() << " " << hint->tooltipText.View();
    }
  }
}

}  // namespace
}  // namespace pelluna
