// Sending a pet to daycare from the my-pets window, against a real sandbox that runs a pet's wish meanwhile.

#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/dialogs/SystemMessageObject.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/pets/mypets/MyPetsController.h"
#include "world/quests/requests/PetRequestDetails.h"
#include "world/quests/requests/PetRequestQuestController.h"
#include "world/quests/requests/PetRequestUIMapper.h"

namespace pelluna {
namespace {

using State = PlxQuestState::PlxValue;

// The small world plus one more content folder, which the wish used below is served from.
sandbox::Settings WishWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/requests");
  return settings;
}

class DaycareWish : public OnlineFixture {
 protected:
  DaycareWish() : OnlineFixture(WishWorld()) {}

  /// A wish under way, served by the mapper that the window asks about a pet sent away.
  Ref<PetRequestQuestController> WishUnderWay() {
    // The order matters: the mapper must have its collection controller and be counting before the
    // refresh, and only after the refresh is a panel waited for.
    const auto mapper = SceneObject::Create("PetRequests")->AddComponent<PetRequestUIMapper>();
    driver.WaitUntil([&] { return mapper->CollectionController() && mapper->IsCounting(); }, "the timer");
    mapper->RefreshImmediate(1);
    Weak<PetRequestDetails> panel;
    driver.WaitUntil(
        [&] {
          // Inactive objects are searched too, so the panel is found even while hidden. The
          // predicate stores it in the outer variable, which is therefore set when the wait ends
          // and can be dereferenced in the return.
          panel = mapper->FindInChildren<PetRequestDetails>(Inactive::Include);
          return panel && panel->Controller() && panel->Controller()->IsStarted();
        },
        "the wish");
    mapper->IsAvatarABaby = true;
    return panel->Controller();
  }
};

// Sends two pets in turn through the same handler. The first is refused and must leave the wish
// alone; the second is accepted and must end it. The order lets one running wish serve both
// halves, since an aborted one could not show that a refusal changes nothing.
TEST_F(DaycareWish, TheWishIsGivenUpOnlyOnceThePetHasReallyGone) {
  const Ref<PetRequestQuestController> wish = WishUnderWay();
  const auto holder = SceneObject::Create("MyPets");
  // Switched off before the window is added, so that the component is created on an inactive
  // object and the test drives its handler directly.
  holder->SetActive(false);
  const auto window = holder->AddComponent<MyPetsController>();
  const Ref<PlxPlayerAvatar> pet = Await(ada->GetPlayerAvatars()).First();

  // A copy of the real pet under another id, 999, so that only the identity differs from the pet
  // that is accepted later.
  const auto stranger = New<PlxPlayerAvatar>(pet);
  stranger->oid = PlxOID(4, PlxZqObjectTypes::PLAYER_AVATAR, 1, 999);
  window->OnOkaySendClicked(stranger);
  driver.WaitUntil([] { return SystemMessageManager::CurrentMessage() != nullptr; }, "the refusal");
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->contentText, "Unkown error");
  // Time goes on after the refusal has been shown, so that a wish given up late would still be
  // caught by the next check.
  driver.Advance(1);
  EXPECT_EQ(wish->GetQuestStatus(), State::STARTED) << "A refused stay leaves the wish running";

  window->OnOkaySendClicked(pet);
  driver.WaitUntil([&] { return wish->GetQuestStatus() == State::CLOSED_ABORT; }, "the wish given up");
  // Read from the very object handed to the window, once the wish has closed: by then the pet's
  // own record must already say that it is in daycare.
  EXPECT_TRUE(pet->InDaycare());
}

}  // namespace
}  // namespace pelluna
